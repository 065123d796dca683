#!/usr/bin/env bash
# Builds SDL2, Bullet and pugixml for the web from Debian's source packages with Debian's
# emscripten, into a cache folder outside the clone; prints that folder. A second run with
# the same script and compiler only prints it.
#   web/build-deps.sh [CACHE_ROOT]   (default ~/.cache/marenostrum-web)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/emsdk-env.sh"

cache_root="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/marenostrum-web}"
key="$( (cat "$here/build-deps.sh" "$here/emsdk-env.sh"; emcc --version | head -1) | sha1sum | cut -c1-12)"
prefix="$cache_root/deps-$key"
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

jobs="$(nproc)"
work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib"

# apt-get source needs a deb-src entry: ours, beside the system's, not an edit of them.
sources=/etc/apt/sources.list.d/marenostrum-src.sources
if ! cmp -s "$here/marenostrum-src.sources" "$sources"; then
  install -m 644 "$here/marenostrum-src.sources" "$sources"
  apt-get update -qq >&2
fi
(cd "$work" && apt-get source -qq libsdl2 bullet pugixml >/dev/null 2>&1) || {
  echo "build-deps: apt-get source libsdl2 bullet pugixml failed in $work" >&2; exit 1; }
sdl_src="$(find "$work" -maxdepth 1 -type d -name 'libsdl2-*')"
bullet_src="$(find "$work" -maxdepth 1 -type d -name 'bullet-*')"
pugi_src="$(find "$work" -maxdepth 1 -type d -name 'pugixml-*')"

cxxflags=(-O2 -fexceptions)

# SDL2 through its own Emscripten target: video, events, touch and the audio glue.
emcmake cmake -S "$sdl_src" -B "$work/sdl-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >/dev/null
cmake --build "$work/sdl-build" -j "$jobs" >/dev/null
cmake --install "$work/sdl-build" >/dev/null

# Bullet and pugixml ship one-file builds of the parts the engine links.
compile() {  # object, source, extra flags...
  local out="$1" src="$2"; shift 2
  em++ "${cxxflags[@]}" "$@" -c "$src" -o "$out"
}
compile "$work/LinearMath.o" "$bullet_src/src/btLinearMathAll.cpp" -I"$bullet_src/src" &
compile "$work/BulletCollision.o" "$bullet_src/src/btBulletCollisionAll.cpp" -I"$bullet_src/src" &
compile "$work/BulletDynamics.o" "$bullet_src/src/btBulletDynamicsAll.cpp" -I"$bullet_src/src" &
compile "$work/pugixml.o" "$pugi_src/src/pugixml.cpp" &
wait
for lib in LinearMath BulletCollision BulletDynamics pugixml; do
  emar rcs "$prefix/lib/lib$lib.a" "$work/$lib.o"
done
mkdir -p "$prefix/include/bullet"
(cd "$bullet_src/src" && find . -name '*.h' -exec install -D -m 644 {} "$prefix/include/bullet/{}" \;)
install -m 644 "$pugi_src/src/pugixml.hpp" "$pugi_src/src/pugiconfig.hpp" "$prefix/include/"

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
