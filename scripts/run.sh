#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program, not the
# tests) and starts it. The program is a desktop program: it needs a
# graphical session (an X11 or Wayland display). Without one, run it under a
# virtual display: xvfb-run -a scripts/run.sh
# With no configuration the program starts its own private database server
# inside its program folder (build/Varnel/mysql).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Varnel precisa de uma sessão gráfica: não há tela (DISPLAY/WAYLAND_DISPLAY) nesta sessão." >&2
  echo "The program needs a graphical session and none was found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "Start it from a desktop session, or under a virtual display: xvfb-run -a $0" >&2
  exit 1
fi
bash "$here/scripts/install.sh"
build="${VARNEL_BUILD_DIR:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VARNEL_BUILD_TYPE:-Release}"
fi
cmake --build "$build" -j "$(bash "$here/scripts/compilacoes.sh")" --target varnel varnel-dbserver
exec "$build/Varnel/varnel" "$@"
