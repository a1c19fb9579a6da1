#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
# With no configuration the program starts its own private database server
# inside its program folder (build/Varnel/mysql).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install.sh"
bash "$here/scripts/build.sh"
build="${VARNEL_BUILD_DIR:-$here/build}"
exec "$build/Varnel/varnel" "$@"
