#!/usr/bin/env bash
# Renders the pictures the house ads show, with the game itself, into assets/Ads.
# usage: tools/screens/make_ad_renders.sh build/test/marenostrum
set -euo pipefail
game="${1:?usage: $(basename "$0") path/to/marenostrum}"
out="$(cd "$(dirname "$0")/../.." && pwd)/assets/Ads"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
for pair in Fleet:ShipParade AtSea:CameraDemo Docking:DockingDemo Chart:MapVoyageDemo; do
  "$game" --headless --size 800x450 --scene "${pair#*:}" --screenshot "$out/${pair%%:*}.png" --at-frame 90 \
    --data-dir "$data" >/dev/null 2>&1
done
