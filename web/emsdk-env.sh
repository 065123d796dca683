# Sourced by the web scripts: what Debian's emscripten needs to run here.
# Its JS optimiser loads acorn and friends from Debian's node module folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if ! command -v emcc >/dev/null 2>&1; then
  echo "the web build needs Debian's emscripten: apt-get install emscripten" >&2
  return 1 2>/dev/null || exit 1
fi
