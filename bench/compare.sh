#!/usr/bin/env bash
# Speed of karvelto-cli against the reference solver, both on one thread, on the same random
# full deals:
#   (a) the contract table of every deal (20 contracts);
#   (b) the value of every opening lead of one random strain and leader per deal (card mode).
# For each it prints the whole-process times and their ratio, the median time of a deal, the
# worst deal against the median, and whether the answers agree; then karvelto-cli table's peak
# memory.
#
#   bench/compare.sh [N [SEED]]     N deals (default 20), SEED (default 1)
#
# Environment: BUILD_DIR (default build), TIMEOUT (seconds allowed to each karvelto-cli run;
# none by default), CARDS (cards a hand, 13 by default; fewer gives end positions, for quick
# runs), CPU (the processor every run is pinned to; by default the first one this script may
# use), ROUNDS (how many times each program runs on the same deals, 1 by default: the times
# add up, the order of the two programs alternates from one round to the next, and each round's
# ratios are printed too, so that a drift of the machine's speed weighs on both). Build first
# with `make build`.
set -euo pipefail

n=${1:-20}
seed=${2:-1}
rounds=${ROUNDS:-1}
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
  echo "compare.sh: ROUNDS must be a whole number from 1 up, not '$rounds'" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cli="$build/karvelto-cli"
reference="$build/bench/dds-reference"
generator="$build/bench/random-deals"
for program in "$cli" "$reference" "$generator" /usr/bin/time; do
  if [ ! -x "$program" ]; then
    echo "compare.sh: $program is missing: run make build (and scripts/install-deps.sh)" >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cards=${CARDS:-13}
"$generator" "$n" "$seed" --cards "$cards" >"$work/deals.txt"
"$generator" "$n" "$seed" --cards "$cards" --lead >"$work/leads.txt"

limit=()
if [ -n "${TIMEOUT:-}" ]; then limit=(timeout "$TIMEOUT"); fi

# The processors of one machine need not run at one speed (those of a virtual machine can differ
# by half, and which is faster changes): every run goes to the same one, so that the ratios
# compare the programs rather than the processors they landed on.
. "$root/bench/processors.sh"
pin=()
# sed, not head: head may leave before the list is written, and the writer's broken pipe would
# end the script.
cpu=${CPU:-$(allowed_processors | sed -n 1p)}
if [ -n "$cpu" ]; then pin=(taskset -c "$cpu"); fi

# run NAME COMMAND...: standard output in NAME.out, the per-line times in NAME.err, the
# process's measurements in NAME.time. A run that fails is reported and leaves NAME.failed.
run() {
  local name=$1
  shift
  local start end
  start=$(date +%s%N)
  if ! /usr/bin/time -v -o "$work/$name.time" "${pin[@]}" "$@" >"$work/$name.out" \
    2>"$work/$name.err"; then
    echo "  $name: the run failed or was cut short (see TIMEOUT)" >&2
    touch "$work/$name.failed"
  fi
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) >"$work/$name.wall"
}

# The name of round K of NAME: the first round's files are NAME.*, round k's NAME.rk.*.
round_name() {
  if [ "$2" -eq 1 ]; then echo "$1"; else echo "$1.r$2"; fi
}
# every_round NAME EXT: the files NAME.EXT of every round, one after the other.
every_round() {
  local k
  for ((k = 1; k <= rounds; ++k)); do cat "$work/$(round_name "$1" "$k").$2"; done
}
# Whether a run of NAME failed in any round.
failed() {
  local k
  for ((k = 1; k <= rounds; ++k)); do
    if [ -e "$work/$(round_name "$1" "$k").failed" ]; then return 0; fi
  done
  return 1
}
# Whole-process wall time in seconds (the time program's own figure has 10 ms steps) and
# processor time, added up over the measurements read.
sum_wall() {
  awk '{t += $1} END {printf "%.3f", t / 1e6}'
}
sum_cpu() {
  awk -F': ' '/User time/ {u += $2} /System time/ {s += $2} END {printf "%.3f", u + s}'
}
wall() {
  every_round "$1" wall | sum_wall
}
cpu() {
  every_round "$1" time | sum_cpu
}
peak_kb() {
  every_round "$1" time | awk -F': ' '/Maximum resident set size/ {if ($2 > m) m = $2} END {print m}'
}
# Median, worst and the worst's line number of the 'time_ms' lines of NAME.err.
per_deal() {
  awk '$1 == "time_ms" {t[++n] = $2; if ($2 > w) {w = $2; wi = n}}
       END {
         if (n == 0) {print "no deal finished"; exit}
         # insertion sort: N is small
         for (i = 2; i <= n; ++i) {v = t[i]; j = i - 1; while (j > 0 && t[j] > v) {t[j + 1] = t[j]; --j}; t[j + 1] = v}
         m = n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
         printf "median %.3f ms, worst %.3f ms (deal %d, %.1f x median)", m, w, wi, (m > 0 ? w / m : 0)
       }' "$work/$1.err"
}
# The answers to compare: the tricks of a table line (the reference program has no best
# contracts or par to set against ours).
answers() {
  sed 's/,"best":.*$/}/' "$work/$1.out"
}
agree() {
  if cmp -s <(answers "$1") <(answers "$2"); then
    echo "all $(wc -l <"$work/$1.out") answers agree"
  else
    echo "answers DIFFER on $(diff <(answers "$1") <(answers "$2") | grep -c '^<') lines"
  fi
}
compare() {
  local title=$1 ours=$2 theirs=$3
  echo "$title"
  printf "  %-10s whole process %9s s wall, %9s s cpu; per deal %s\n" karvelto \
    "$(wall "$ours")" "$(cpu "$ours")" "$(per_deal "$ours")"
  printf "  %-10s whole process %9s s wall, %9s s cpu; per deal %s\n" reference \
    "$(wall "$theirs")" "$(cpu "$theirs")" "$(per_deal "$theirs")"
  if failed "$ours" || failed "$theirs"; then return; fi
  ratio "karvelto / reference:" "$(wall "$ours")" "$(wall "$theirs")" "$(cpu "$ours")" \
    "$(cpu "$theirs")"
  if [ "$rounds" -gt 1 ]; then
    local k a b
    for ((k = 1; k <= rounds; ++k)); do
      a="$work/$(round_name "$ours" "$k")"
      b="$work/$(round_name "$theirs" "$k")"
      ratio "  round $k:" "$(sum_wall <"$a.wall")" "$(sum_wall <"$b.wall")" \
        "$(sum_cpu <"$a.time")" "$(sum_cpu <"$b.time")"
    done
  fi
  echo "  $(agree "$ours" "$theirs")"
}
# ratio TITLE WALL_OURS WALL_THEIRS CPU_OURS CPU_THEIRS
ratio() {
  awk -v t="$1" -v a="$2" -v b="$3" -v c="$4" -v d="$5" \
    'BEGIN {printf "  %s %.2f (wall), %.2f (cpu)\n", t, (b > 0 ? a / b : 0), (d > 0 ? c / d : 0)}'
}

# round K: the four runs of round K, the two programs in turn on each set, the reference first
# in even rounds.
round() {
  local tables=(run "$(round_name karvelto-table "$1")" "${limit[@]}" "$cli" table --json --time
    "$work/deals.txt")
  local tables_ref=(run "$(round_name reference-table "$1")" "$reference" table "$work/deals.txt")
  local leads=(run "$(round_name karvelto-lead "$1")" "${limit[@]}" "$cli" solve --time
    "$work/leads.txt")
  local leads_ref=(run "$(round_name reference-lead "$1")" "$reference" lead "$work/leads.txt")
  if (($1 % 2 == 1)); then
    "${tables[@]}"
    "${tables_ref[@]}"
    "${leads[@]}"
    "${leads_ref[@]}"
  else
    "${tables_ref[@]}"
    "${tables[@]}"
    "${leads_ref[@]}"
    "${leads[@]}"
  fi
}

several=""
if [ "$rounds" -gt 1 ]; then several=", $rounds rounds"; fi
echo "$n random deals of $cards cards a hand, seed $seed, one thread each${pin:+, all on processor $cpu}$several"
for ((k = 1; k <= rounds; ++k)); do round "$k"; done

compare "(a) contract tables" karvelto-table reference-table
compare "(b) every opening lead, card mode" karvelto-lead reference-lead
echo "karvelto-cli table peak memory: $(peak_kb karvelto-table) kB (maximum resident set size)"
