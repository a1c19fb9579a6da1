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
ctest --output-on-failure -j "${VARNEL_JOBS:-$(nproc)}" "$@"
