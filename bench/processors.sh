# Sourced by the bench scripts. allowed_processors prints the processors this shell may run on,
# one a line, in order ("0-2,5" gives 0 1 2 5); nothing when taskset is missing.
allowed_processors() {
  command -v taskset >/dev/null || return 0
  local part c
  for part in $(taskset -cp $$ | sed 's/.*: //' | tr ',' ' '); do
    if [[ $part == *-* ]]; then
      for ((c = ${part%-*}; c <= ${part#*-}; ++c)); do echo "$c"; done
    else
      echo "$part"
    fi
  done
}
