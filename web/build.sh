#!/usr/bin/env bash
# Builds the web version into build/web (or the folder given): installs the packages,
# builds the libraries once into ~/.cache/marenostrum-web, then the game and any other
# targets named. The page is build/web/index.html.
#   web/build.sh [BUILD_DIR [TARGET...]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/web}"
cache="${MN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/marenostrum-web}"

"$root/scripts/install-deps" emscripten dpkg-dev
source "$root/web/emsdk-env.sh"
deps="$("$root/web/build-deps.sh" "$cache")"
export CCACHE_DIR="$cache/ccache"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/web/toolchain.cmake" -DMN_WEB_DEPS="$deps" \
  -DCMAKE_BUILD_TYPE=Release -DMN_TESTS=ON -DMN_BENCH=OFF -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  >/dev/null
cmake --build "$build" -j "$(nproc)" --target marenostrum "${@:2}"
