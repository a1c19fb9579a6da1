#!/usr/bin/env bash
# Builds Varnel and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan (a folder of its own: its objects share nothing with the
# plain build's) and runs the tests under them: the whole suite, or what the
# arguments pick (CTest's own: `-L test_parties`, `-R CadastroCliente`). Run it
# before a change to a window lands.
#
# A use after free, a double delete, an overflow, undefined behaviour (a signed
# overflow, a shift or a conversion out of range, a misaligned read, a null
# pointer, a call or a member access on an object that is not of its type, as
# a window's handler run after the window's own destructor) or a leak stops
# the process with a report. Every report is written to
# build-asan/relatorios/ (the tests fork a process a test, whose output the
# run does not always show) or, a forked test's, to the test's output, which
# the run's log keeps: both are counted, printed at the end, and fail the run. Leaks
# inside the toolkit's own libraries are suppressed by
# scripts/sanitizers/lsan.supp, one reason a line.
#
#   bash scripts/test_sanitized.sh [--no-build] [ctest arguments...]
#
# VARNEL_JOBS sets the build's and the run's parallel jobs (default 2).
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEL_ASAN_BUILD_DIR:-$here/build-asan}"
jobs="${VARNEL_JOBS:-2}"
construir=1
if [ "${1:-}" = "--no-build" ]; then
  construir=0
  shift
fi
if [ "$construir" = 1 ]; then
  VARNEL_BUILD_DIR="$build" VARNEL_SANITIZE=address,undefined VARNEL_JOBS="$jobs" bash "$here/scripts/build.sh" || exit 1
fi

relatorios="$build/relatorios"
rm -rf "$relatorios"
mkdir -p "$relatorios"
supp="$here/scripts/sanitizers"
comum="print_suppressions=0:log_path=$relatorios/relatorio:log_exe_name=1"
# The forked test processes leave with _exit: the support runs their leak
# check itself (tests/support/teste.cpp), the parent's at its own end.
export ASAN_OPTIONS="$comum:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="$comum:suppressions=$supp/lsan.supp"
export UBSAN_OPTIONS="$comum:print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
export QT_QPA_PLATFORM=offscreen
stop_server() { "$build/bin/varnel-dbserver" stop "$build/testdb" >/dev/null 2>&1 || true; }
trap stop_server EXIT

cd "$build"
inicio=$(date +%s)
ctest --output-on-failure -j "$jobs" "$@"
rc=$?
fim=$(date +%s)

shopt -s nullglob
achados=("$relatorios"/relatorio*)
for r in "${achados[@]}"; do
  echo "==== $r"
  head -n 60 "$r"
done
# A report can also reach the tests' output rather than a file (a forked
# test's, written to the standard error it shares with its parent): CTest's
# log of the run holds every entry's output, passed or failed, and each
# report in it starts with one of these lines.
registro="$build/Testing/Temporary/LastTest.log"
marcas='runtime error: |ERROR: AddressSanitizer|ERROR: LeakSanitizer'
na_saida=0
if [ -f "$registro" ]; then
  na_saida=$(grep -cE "$marcas" "$registro")
  if [ "$na_saida" -gt 0 ]; then
    echo "==== reports in the tests' output ($registro)"
    grep -nE "$marcas|^[0-9]+/[0-9]+ Test: " "$registro" | grep -B1 -E "$marcas" | head -n 120
  fi
fi
echo "sanitized run: $((fim - inicio)) s, ${#achados[@]} report file(s) in $relatorios," \
  "$na_saida report(s) in the tests' output"
if [ $((${#achados[@]} + na_saida)) -gt 0 ] && [ "$rc" = 0 ]; then
  rc=1
fi
exit "$rc"
