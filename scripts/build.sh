#!/usr/bin/env bash
# Configures and builds Varnel into ./build. The build carries no debug
# information unless VARNEL_BUILD_TYPE asks for it (RelWithDebInfo, Debug):
# with it every test program holds its own copy of the libraries' debug
# sections and the build outgrows a small disk.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$here/build}"
# VARNEL_SANITIZE (e.g. address,undefined) builds with the sanitizers: give
# it a build folder of its own (scripts/test_sanitized.sh uses build-asan).
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VARNEL_BUILD_TYPE:-Release}" \
        -DVARNEL_SANITIZE="${VARNEL_SANITIZE:-}"
fi
# VARNEL_JOBS limits parallel compiles (default: every core the memory
# allows, scripts/compilacoes.sh).
cmake --build "$build" -j "$(bash "$here/scripts/compilacoes.sh")"
