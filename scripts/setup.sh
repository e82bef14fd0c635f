#!/usr/bin/env bash
# Installs every Debian package the game needs, then configures and builds the release preset into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ pkg-config clang-format ccache
    libbullet-dev libsdl2-dev libepoxy-dev libpugixml-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
    libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    xvfb xauth libgl1-mesa-dri libegl-mesa0
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${packages[@]}"

cmake --preset release
cmake --build --preset release
