#!/usr/bin/env bash
# The web tests: the platform and save unit tests under Node, then the smoke test, which
# serves the page on a free loopback port and plays it in Debian's headless Chromium
# through playwright-core from npm.
#   web/test.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/web}"
cache="${MN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/marenostrum-web}"

"$root/web/build.sh" "$build" web_platform_tests
ctest --test-dir "$build" -R '^web\.' -j "$(nproc)" --output-on-failure --no-tests=error
"$root/scripts/install-deps" chromium
npm_dir="$cache/npm"
if ! cmp -s "$root/web/package.json" "$npm_dir/package.json" || [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  mkdir -p "$npm_dir"
  cp "$root/web/package.json" "$npm_dir/"
  (cd "$npm_dir" && npm install --no-audit --no-fund --loglevel=error)
fi

out="$build/smoke"
rm -rf "$out" && mkdir -p "$out"
python3 "$root/web/serve.py" "$build" 0 >"$out/address" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$out/address" ] && break; sleep 0.1; done
NODE_PATH="$npm_dir/node_modules" node "$root/web/smoke-test.js" "$(cat "$out/address")" "$out"
