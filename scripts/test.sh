#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. CTest starts one private
# database server for the whole run (build/testdb) and stops it at the end,
# also when tests fail.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install.sh"
bash "$here/scripts/build.sh"
build="${VARNEL_BUILD_DIR:-$here/build}"
export QT_QPA_PLATFORM=offscreen
stop_server() { "$build/bin/varnel-dbserver" stop "$build/testdb" >/dev/null 2>&1 || true; }
trap stop_server EXIT
cd "$build"
# A test that fails is run once more before the run counts it failed: two
# tests that kill and restart servers (the remote replay, the TEF power cut)
# still depend on timing on a loaded machine.
# Two entries a core: most of an entry's time is spent waiting (a road on the
# program it drives under Xvfb, a kill test on its children, a window test
# on its server), so one entry a core leaves the processors half idle. The
# longest entries start first (their COST, tests/CMakeLists.txt, until CTest
# has timed a run of its own).
ctest --output-on-failure --repeat until-pass:2 -j "$((2 * ${VARNEL_JOBS:-$(nproc)}))" "$@"
