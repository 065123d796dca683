#!/usr/bin/env bash
# A new game over a finished first voyage: confirm, pick Barcelona on the chart, and
# the voyage loads (its driving interface shows) with Barcelona saved as the current port.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
savefile="$here/../../tools/savefile"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data"
# ShowOneTime: TutorialAnchor is 8; the old game sailed from Bari.
echo '{"showOneTime":[8],"currentPort":"Bari"}' | "$savefile" encode "$work/data/Player"

cd "$work"
"$game" --headless --script "$here/scripts/new_game_home_port.json" --data-dir "$work/data" 2>"$work/log.txt" \
  || { cat "$work/log.txt"; echo "FAIL: the new-game script failed"; exit 1; }
[ -s "$work/chooser.png" ] || { echo "FAIL: no chooser.png"; exit 1; }
"$savefile" decode "$work/data/Player" | grep -q '"currentPort": *"Barcelona"' \
  || { "$savefile" decode "$work/data/Player"; echo "FAIL: Barcelona is not the saved port"; exit 1; }
echo "new game home port script passed"
