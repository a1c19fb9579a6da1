#!/usr/bin/env bash
# Installs every system package that building, running and testing Varnel needs.
# Idempotent: only what is missing is installed.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config lld
  # Qt 6 (widgets, printing, network; OpenGL headers for Qt's Gui module)
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  # serial ports (the barcode reader test of the configuration window)
  qt6-serialport-dev
  # the management charts (bars, lines and pies; their CMake package needs Qt's OpenGL one)
  qt6-charts-dev libqt6opengl6-dev
  # the video player (course lessons, the inactivity film) and GStreamer's
  # AVI and JPEG elements it plays the clips with
  qt6-multimedia-dev gstreamer1.0-plugins-good
  # database server, its programs, the client programs and the client library
  mariadb-server mariadb-client libmariadb-dev
  # zip archives, password hashing, RSA signatures and digests
  libzip-dev libsodium-dev libssl-dev
  # NF-e XML: the library, and xmllint (the tests' independent reader)
  libxml2-dev libxml2-utils
  # NF-e signatures: the XML security library (OpenSSL back end), and xmlsec1
  # (the tests' independent verifier)
  libxmlsec1-dev xmlsec1
  # the openssl command: the tests' independent check of the PAF files' EAD
  openssl
  # HTTPS with a client certificate (the NF-e web services) and FTP transfers
  libcurl4-openssl-dev
  # the tests' loopback FTP server (the branch exchange packages)
  python3-pyftpdlib
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the freedesktop icon theme the default button pictures come from
  adwaita-icon-theme
  # a virtual display for looking at the program by hand, and the window
  # manager and X libraries the real-display roads drive the program with
  # (X key events through XTest)
  xvfb openbox libx11-dev libxtst-dev
  # the machine's clock moved on for a road whose days pass (its own
  # database server and the program started days later)
  libfaketime
  # the report fonts (metric-compatible with the fonts the layouts name) and
  # the PDF tools the report tests read their output with
  fonts-liberation poppler-utils
  # zbarimg: the tests' independent barcode reader (the DANFE's Code 128, the labels)
  zbar-tools
  # the SMTP server the e-mail tests send to, on loopback
  python3-aiosmtpd
  # scripts/galera_cluster.sh: a shop group's central server as a 3-node
  # cluster (the Galera provider, the state transfer's rsync, the TCP proxy)
  galera-4 rsync haproxy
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
