#!/usr/bin/env bash
# Configures and builds Varnel into ./build (Release with debug info).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# VARNEL_JOBS limits parallel compiles (default: every core).
cmake --build "$build" -j "${VARNEL_JOBS:-$(nproc)}"
