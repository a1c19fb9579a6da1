#!/usr/bin/env bash
# Measures what a clean build and the test run cost: builds a fresh clone of
# the current commit with an empty ccache of its own (the shared one is left
# alone) on at most three jobs (the machine is shared; VARNEL_JOBS asks for
# fewer), and prints the CPU-seconds of the whole cmake and ninja run
# (user+sys), the wall time, the ten heaviest steps, CPU-seconds per thousand
# source lines, then (--j2) the wall time of a second clean build on two jobs
# and the wall time of the test run on two jobs. Numbers, not pass/fail.
#
#   bash bench/build_time.sh [--no-tests] [--j2]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
testes=1
j2=0
for a in "$@"; do
  case "$a" in
    --no-tests) testes=0 ;;
    --j2) j2=1 ;;
    *) echo "unknown option: $a" >&2; exit 2 ;;
  esac
done

bash "$here/scripts/install.sh"
work="$(mktemp -d /tmp/varnel-build-time.XXXXXX)"
trap 'rm -rf "$work"' EXIT
git clone -q --no-hardlinks "$here" "$work/src"
cd "$work/src"
nucleos=$(nproc)
jobs=${VARNEL_JOBS:-3}
[ "$jobs" -gt 3 ] && jobs=3
[ "$jobs" -gt "$nucleos" ] && jobs=$nucleos

# A clean build: new build folder, new empty ccache; the configuring counts.
# Prints "user sys wall".
build_limpo() {
  local jobs=$1
  rm -rf build "$work/ccache"
  export CCACHE_DIR="$work/ccache"
  local TIMEFORMAT='%U %S %R'
  { time { cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null &&
           ninja -C build -j "$jobs" >"$work/ninja-$jobs.log" 2>&1; }; } 2>&1 | tail -n 1
}
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }

linhas=$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' | xargs cat | wc -l)
read -r u s w < <(build_limpo "$jobs")
cpu=$(calc "$u + $s")
echo "commit: $(git rev-parse --short HEAD)  cores: $nucleos  source lines: $linhas  load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'clean build -j%s: %.0f CPU-s (user %.0f, sys %.0f), wall %.0f s\n' "$jobs" "$cpu" "$u" "$s" "$w"
printf 'CPU-s per 1000 source lines: %.2f\n' "$(calc "$cpu * 1000 / $linhas")"
echo "steps: $(grep -c . build/.ninja_log | awk '{print $1-1}')"
echo "10 heaviest steps (s):"
awk -F'\t' 'NR>1 { printf "%8.1f  %s\n", ($2-$1)/1000, $4 }' build/.ninja_log | sort -rn | head -n 10

if [ "$j2" = 1 ]; then
  read -r u s w < <(build_limpo 2)
  printf 'clean build -j2: wall %.0f s (%.0f CPU-s)\n' "$w" "$(calc "$u + $s")"
fi

if [ "$testes" = 1 ]; then
  inicio=$(date +%s.%N)
  if VARNEL_JOBS=2 bash scripts/test.sh >"$work/tests.log" 2>&1; then r=passed; else r=FAILED; fi
  fim=$(date +%s.%N)
  printf 'test run -j2: wall %.0f s (%s; %s)\n' "$(calc "$fim - $inicio")" "$r" \
    "$(grep -E 'tests passed|tests failed' "$work/tests.log" | tail -n 1)"
fi
