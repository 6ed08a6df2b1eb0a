#!/usr/bin/env bash
# Speed of the assessment on random deals: karvelto-cli assess with one worker thread
# (NUMBER_OF_PROCESSORS=1) and with two (NUMBER_OF_PROCESSORS=4), then the reference solver's
# batch entry on the same deals with two threads (target -1, one solution, the declarer's left
# on lead). Prints the whole-process times, the speed-up of two workers over one (aim: 1.8 or
# more on two cores), also against one worker pinned to each of the first two processors, the
# time per deal against the reference's, and whether the declarer's tricks agree deal by deal.
#
#   bench/assess_speed.sh [N [SEED]]     N deals (default 30), SEED (default 1)
#
# Environment: BUILD_DIR (default build), DEAL, DECLARER, CONTRACT (the assessed contract; a
# fixed deal and 4S by South by default), TIMEOUT (seconds allowed to each run, 900 by default).
# Build first with `make build`.
set -euo pipefail

n=${1:-30}
seed=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cli="$build/karvelto-cli"
reference="$build/bench/dds-batch"
deal=${DEAL:-"N:AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q"}
declarer=${DECLARER:-S}
contract=${CONTRACT:-4S}
limit=${TIMEOUT:-900}
for program in "$cli" "$reference"; do
  if [ ! -x "$program" ]; then
    echo "assess_speed.sh: $program is missing: run make build" >&2
    exit 2
  fi
done
strain=${contract:1:1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seconds NAME COMMAND...: runs the command, its output in NAME.out, and prints its wall time.
# Its processor time goes to NAME.cpu: on a machine busy with other work the wall times say
# little about the speed-up, while a share of processor above 100 % shows the workers overlap.
seconds() {
  local name=$1
  shift
  local start end
  start=$(date +%s%N)
  if ! timeout "$limit" /usr/bin/time -f "%U %S %P" -o "$work/$name.cpu" "$@" \
    >"$work/$name.out" 2>"$work/$name.err"; then
    echo "assess_speed.sh: $name failed or ran out of time" >&2
    cat "$work/$name.err" >&2
    exit 1
  fi
  end=$(date +%s%N)
  awk -v t=$((end - start)) 'BEGIN {printf "%.3f", t / 1e9}'
}

options=(assess "$deal" --declarer "$declarer" --contract "$contract" --samples "$n"
  --seed "$seed" --json --list)
echo "$n random deals, $contract by $declarer, seed $seed"
one=$(NUMBER_OF_PROCESSORS=1 seconds one "$cli" "${options[@]}")
# The processors of a virtual machine may differ in speed, so that the one-worker time depends on
# where it ran: it is also taken on each of the first two processors this script may use, pinned.
. "$root/bench/processors.sh"
mapfile -t processors < <(allowed_processors)
pinned=""
if [ ${#processors[@]} -ge 2 ]; then
  for p in "${processors[@]:0:2}"; do
    t=$(NUMBER_OF_PROCESSORS=1 seconds "one$p" taskset -c "$p" "$cli" "${options[@]}")
    pinned="$pinned $p:$t"
    if ! cmp -s "$work/one.out" "$work/one$p.out"; then
      echo "  one worker pinned to processor $p DIFFERS"
    fi
  done
fi
two=$(NUMBER_OF_PROCESSORS=4 seconds two "$cli" "${options[@]}")
if ! cmp -s "$work/one.out" "$work/two.out"; then
  echo "  one and two workers DIFFER"
fi

# The deals and the tricks of the sample, one a line.
grep -o '{"deal":"[^"]*","tricks":[0-9]*}' "$work/two.out" >"$work/ours.txt"
sed 's/{"deal":"\([^"]*\)".*/\1/' "$work/ours.txt" >"$work/deals.txt"
whole=$(seconds dds "$reference" "$strain" "$declarer" 2 "$work/deals.txt")
solving=$(awk '$1 == "time_ms" {printf "%.3f", $2 / 1000}' "$work/dds.err")

cpu() {
  awk '{printf "cpu %.3f s, %s of a core", $1 + $2, $3}' "$work/$1.cpu"
}
awk -v one="$one" -v two="$two" -v pinned="$pinned" -v whole="$whole" -v solving="$solving" \
  -v n="$n" -v c1="$(cpu one)" -v c2="$(cpu two)" -v cd="$(cpu dds)" 'BEGIN {
  printf "  karvelto, 1 worker:    %9.3f s  (%.3f s a deal; %s)\n", one, one / n, c1
  printf "  karvelto, 2 workers:   %9.3f s  (%.3f s a deal; %s)\n", two, two / n, c2
  printf "  speed-up of 2 workers over 1: %.2f (aim: 1.8 or more)\n", one / two
  m = split(pinned, runs, " ")
  for (k = 1; k <= m; ++k) {
    split(runs[k], f, ":")
    printf "    1 worker pinned to processor %s: %.3f s, speed-up %.2f\n", f[1], f[2], f[2] / two
  }
  printf "  reference, 2 threads:  %9.3f s whole process, %.3f s solving (%.3f s a deal; %s)\n",
    whole, solving, solving / n, cd
  printf "  karvelto 2 workers / reference 2 threads, per deal: %.2f (aim: 1 or less)\n",
    two / solving
}'
if cmp -s "$work/ours.txt" "$work/dds.out"; then
  echo "  the declarer's tricks agree on all $n deals"
else
  echo "  the declarer's tricks DIFFER on $(diff "$work/ours.txt" "$work/dds.out" | grep -c '^<') deals"
fi
