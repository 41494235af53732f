#!/bin/sh
# Sets the game up on Debian 12: installs the packages that are missing (with sudo when not
# root), configures build/ and builds the game alone.
#   tools/setup.sh           what the game needs; builds the game
#   tools/setup.sh --tests   also what the tests and the benchmark need; builds everything, with
#                            compiler warnings as errors (what CI runs)
set -e
cd "$(dirname "$0")/.."
GAME_PACKAGES="g++ cmake ninja-build pkg-config qt6-base-dev libsdl2-dev libgl-dev \
  fonts-wine fonts-liberation fonts-dejavu-core"
TEST_PACKAGES="libbenchmark-dev appstream desktop-file-utils espeak-ng sox fonts-urw-base35 clang-format"
case "${1-}" in
  "") PACKAGES=$GAME_PACKAGES; TARGET="--target tanglery"; WERROR=OFF;;
  --tests) PACKAGES="$GAME_PACKAGES $TEST_PACKAGES"; TARGET=""; WERROR=ON;;
  *) echo "usage: tools/setup.sh [--tests]" >&2; exit 2;;
esac
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANGLERY_WERROR=$WERROR >/dev/null
cmake --build build -j "$(nproc)" $TARGET
