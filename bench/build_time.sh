#!/usr/bin/env bash
# Measures what a clean build and the test run cost: builds a fresh clone of
# the current commit with an empty ccache of its own (the shared one is left
# alone) on at most three jobs (the machine is shared; VARNEL_JOBS asks for
# fewer), and prints the CPU-seconds of the whole cmake and ninja run
# (user+sys), the wall time, CPU-seconds per thousand source lines, the ten
# heaviest steps by their own processor time (bench/cpu_passo.sh launches
# every compile and link; a loaded machine stretches wall times, hardly
# processor times) and the CPU-seconds by part (libraries and programs, test
# programs, benchmarks, precompiled headers, links), then (--j2) the wall
# time of a second clean build on two jobs and the wall time of the test run
# on two jobs. The step logs are copied into build/ (clean-build.*).
# Numbers, not pass/fail.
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
  export VARNEL_PASSOS="$work/passos-$jobs.txt"
  rm -f "$VARNEL_PASSOS"
  { time { cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
                 -DVARNEL_MEDIDOR="$work/src/bench/cpu_passo.sh" >/dev/null &&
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
# Each compile's and link's processor time (bench/cpu_passo.sh), in seconds,
# with its output.
awk -F'\t' '{
  s = 0
  for (i = 1; i <= 2; ++i) { split($1, c, " "); split(c[i], p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
  printf "%.1f\t%s\n", s, $2 }' "$work/passos-$jobs.txt" | sort -rn >"$work/passos.txt"
printf 'compiles and links: %.0f CPU-s of the whole\n' "$(awk -F'\t' '{ s += $1 } END { print s }' "$work/passos.txt")"
echo "10 heaviest steps (CPU-s, wall s under this load):"
# sed, not head: head would end awk with a broken pipe, and with it the script.
awk -F'\t' 'NR == FNR { if (FNR > 1) parede[$4] = ($2 - $1) / 1000; next }
  { printf "%7.1f %7.1f  %s\n", $1, parede[$2], $2 }' build/.ninja_log "$work/passos.txt" | sed -n 1,10p
echo "CPU-s by part:"
awk -F'\t' '{
  p = "libraries and programs"
  if ($2 ~ /^tests\// || $2 ~ /^bin\/test_/) p = "test programs"
  if ($2 ~ /^bench\// || $2 ~ /^bin\/varnel-bench/) p = "benchmarks"
  if ($2 ~ /\.gch$/) p = "precompiled headers"
  else if ($2 !~ /\.o$/) p = p " (links)"
  s[p] += $1 }
  END { for (p in s) printf "%7.0f  %s\n", s[p], p }' "$work/passos.txt" | sort -rn
# The whole step log is kept beside the caller's build for a closer look.
if [ -d "$here/build" ]; then
  cp build/.ninja_log "$here/build/clean-build.ninja_log"
  cp "$work/passos.txt" "$here/build/clean-build.passos.txt"
fi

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
