#!/usr/bin/env bash
# Installs every system package that building, running and testing Varnel needs.
# Idempotent: only what is missing is installed.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config
  # Qt 6 (widgets, printing, serial port, charts, network)
  qt6-base-dev qt6-base-dev-tools libqt6serialport6-dev libqt6charts6-dev libgl-dev
  # database server, client programs and client library
  mariadb-server mariadb-client libmariadb-dev
  # XML, signatures, TLS, HTTP, zip
  libxml2-dev libxmlsec1-dev libxmlsec1-openssl libssl-dev libcurl4-openssl-dev libzip-dev zlib1g-dev
  # password hashing
  libsodium-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # a virtual display for looking at the program by hand
  xvfb
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
