#!/usr/bin/env bash
# The work of karvelto-cli table on random full deals as cachegrind counts it: instructions, and
# the data reads and writes that miss the first-level and last-level caches it simulates. Unlike
# times, these counts do not depend on what else the machine is doing, so two builds can be told
# apart on a busy or virtual machine where the times of one binary vary by a tenth from run to
# run: a change that only moves time about (memory layout, prefetching, cheaper code) shows here.
# The node counts of karvelto-cli bench remain the signature of the search.
#
#   bench/instructions.sh [N [SEED]]     N deals (default 6), SEED (default 1)
#
# Environment: BUILD_DIR (default build); several directories separated by spaces measure each
# build on the same deals. LL: the simulated last-level cache as SIZE,WAYS,LINE (bytes), 2 MiB
# by default. Build first with `make build`. The deals run about fifty times slower than alone.
set -euo pipefail

n=${1:-6}
seed=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
ll=${LL:-2097152,16,64}
read -r -a builds <<<"${BUILD_DIR:-build}"

if ! command -v valgrind >/dev/null; then
  echo "instructions.sh: valgrind is missing: run scripts/install-deps.sh" >&2
  exit 2
fi
generator=""
paths=()
for build in "${builds[@]}"; do
  case "$build" in /*) path=$build ;; *) path="$root/$build" ;; esac
  if [ ! -x "$path/karvelto-cli" ]; then
    echo "instructions.sh: $path/karvelto-cli is missing: run make build" >&2
    exit 2
  fi
  if [ -z "$generator" ] && [ -x "$path/bench/random-deals" ]; then
    generator="$path/bench/random-deals"
  fi
  paths+=("$path")
done
if [ -z "$generator" ]; then
  echo "instructions.sh: bench/random-deals is missing from every build: run make build" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" "$n" "$seed" >"$work/deals.txt"

echo "contract tables of $n random deals (seed $seed); simulated last-level cache $ll"
printf '  %-40s %16s %14s %14s\n' build instructions "D1 misses" "LL misses"
for k in "${!builds[@]}"; do
  build=${builds[$k]}
  path=${paths[$k]}
  if ! valgrind --tool=cachegrind --cache-sim=yes --LL="$ll" \
    --cachegrind-out-file="$work/cachegrind.out" "$path/karvelto-cli" table "$work/deals.txt" \
    >"$work/table.out" 2>"$work/valgrind.err"; then
    echo "instructions.sh: the run of $build failed" >&2
    cat "$work/valgrind.err" >&2
    exit 1
  fi
  # Summary lines read "==PID== I refs: 1,234", "==PID== D1 misses: 5,678 (...)" and so on.
  awk -v build="$build" '
    { sub(/^==[0-9]+== */, "") }
    /^I +refs:/ { i = $3 }
    /^D1 +misses:/ { d1 = $3 }
    /^LLd +misses:/ { ll = $3 }
    END { printf "  %-40s %16s %14s %14s\n", build, i, d1, ll }' "$work/valgrind.err"
done
