# The web build: Debian's emscripten, with what it needs to run on this machine.
#   cmake -S . -B build/web -G Ninja -DCMAKE_TOOLCHAIN_FILE=web/toolchain.cmake -DMN_WEB_DEPS=<prefix>
# (<prefix> is what web/build-deps.sh prints.)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Node 20's own fetch cannot load a local .wasm; emcmake's default flag is for threads.
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "" FORCE)
# The linker's JS optimiser loads acorn from Debian's node module folder.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
