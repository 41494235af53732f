#!/bin/sh
# Installs the Debian packages the game needs (only those missing), then configures and builds it in build/.
set -e
cd "$(dirname "$0")/.."
PACKAGES="g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libbenchmark-dev \
  fonts-wine fonts-liberation fonts-dejavu-core"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
