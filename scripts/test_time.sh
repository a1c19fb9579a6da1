#!/usr/bin/env bash
# Measures the test run on two cores: every test through CTest with four jobs
# (two entries a core, as `scripts/test.sh` runs them), the process pinned to
# cores 0 and 1 (taskset), as a two-core machine runs `scripts/test.sh`. Prints the wall time of the run, the load of the machine
# before and after, the processor time the run's programs took (user and
# system, CTest and every test process; the database server apart), the sum
# of the entries' own times and that sum packed on two slots (the longest
# first, each on the slot free first: what the run would take on two idle
# cores with no wait between entries), and the slowest entries.
# Numbers, not pass/fail; the exit code is CTest's.
#
#   bash scripts/test_time.sh [--no-build] [ctest arguments...]
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$here/build}"
construir=1
if [ "${1:-}" = "--no-build" ]; then
  construir=0
  shift
fi
if [ "$construir" = 1 ]; then
  VARNEL_JOBS=2 bash "$here/scripts/build.sh" || exit 1
fi
export QT_QPA_PLATFORM=offscreen
log="$(mktemp /tmp/varnel-test-time.XXXXXX)"
stop_server() { "$build/bin/varnel-dbserver" stop "$build/testdb" >/dev/null 2>&1 || true; }
trap 'stop_server; rm -f "$log"' EXIT
carga() { cut -d' ' -f1-3 /proc/loadavg; }

cd "$build"
carga_antes=$(carga)
inicio=$(date +%s.%N)
taskset -c 0,1 ctest -j4 "$@" >"$log" 2>&1
rc=$?
fim=$(date +%s.%N)
carga_depois=$(carga)
# The processor time of this script's children (CTest and what it ran):
# the second line of `times` (run here: a subshell counts only its own),
# "1m2.345s 0m6.789s".
times >"$log.times"
processador=$(sed -n 2p "$log.times" | awk '{
  s = 0
  for (i = 1; i <= 2; ++i) { split($i, p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
  printf "%.0f", s }')

# "  12/2250 Test  #812: Suite.Name ......   Passed   12.34 sec"
grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" |
  sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' >"$log.tempos"
awk -v inicio="$inicio" -v fim="$fim" -v antes="$carga_antes" -v depois="$carga_depois" -v cpu="$processador" '
  { t[NR] = $1; soma += $1 }
  END {
    n = NR
    # the longest first (sorted below), each on the slot that is free first
    a = 0; b = 0
    for (i = 1; i <= n; ++i) { if (a <= b) a += t[i]; else b += t[i] }
    printf "entries: %d\n", n
    printf "test run on 2 cores (taskset -c 0,1, ctest -j4): wall %.0f s (%.1f min)\n", fim - inicio, (fim - inicio) / 60
    printf "load average before: %s, after: %s\n", antes, depois
    printf "processor time of the run (user+sys of CTest and the tests, the server apart): %s s\n", cpu
    printf "sum of the entries'"'"' own times: %.0f s; packed on 2 slots: %.0f s (%.1f min)\n", soma, (a > b ? a : b), (a > b ? a : b) / 60
  }' < <(sort -rn "$log.tempos")
echo "slowest entries (s):"
sort -rn "$log.tempos" | head -n 15 | awk '{ printf "%8.1f  %s\n", $1, $2 }'
# The shares of two kinds of entries: the kill-at-every-statement tests
# (suites named ...Morto...) and the user's roads (a day or a module walked
# by keys or through the menu: ...PrimeiroDia..., ...PeloTeclado...,
# ...PeloMenu..., ...DiaDe..., ...Inteiro..., and the real-display roads).
awk '
  { soma += $1 }
  $2 ~ /Morto/ { m += $1; nm++; next }
  $2 ~ /PrimeiroDia|PeloTeclado|PeloMenu|DiaDe|Inteiro|Real\.Tela/ { r += $1; nr++ }
  END {
    if (soma > 0) {
      printf "kill entries: %d, %.0f s (%.0f%% of the sum)\n", nm, m, 100 * m / soma
      printf "road entries: %d, %.0f s (%.0f%% of the sum)\n", nr, r, 100 * r / soma
    }
  }' "$log.tempos"
# Every entry's time, kept for a closer look.
cp "$log.tempos" "$build/test-time.tempos.txt"
grep -E 'tests passed|tests failed' "$log" | tail -n 1
if [ "$rc" != 0 ]; then
  sed -n '/The following tests FAILED/,$p' "$log"
fi
rm -f "$log.tempos" "$log.times"
exit "$rc"
