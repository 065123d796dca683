#!/usr/bin/env bash
# A ship leaving Barcelona for open water at full ahead: once land and port fall
# behind, the fast passage engages and the world map starts to slide.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
savefile="$here/../../tools/savefile"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cd "$work"

# Past the first docking (TutorialAnchor, 8), a tanker 200 units off Barcelona heading out to sea.
cat > "$work/player.json" <<'JSON'
{"showOneTime": [8], "currentPort": "Barcelona",
 "boatTransform": {"position": {"x": -11450, "y": 0, "z": 3700}, "rotation": {"x": 0, "y": 100, "z": 0},
                   "scale": {"x": 1, "y": 1, "z": 1}}}
JSON
"$savefile" encode "$work/data/Player" < "$work/player.json"

"$game" --headless --script "$here/scripts/fast_passage.json" --data-dir "$work/data" 2>"$work/log.txt" \
  || { cat "$work/log.txt"; echo "FAIL: the fast passage script failed"; exit 1; }
grep -q "Fast passage engaged" "$work/log.txt" || { grep -i "voyage\|passage" "$work/log.txt"; echo "FAIL: no fast passage"; exit 1; }
"$savefile" decode "$work/data/Player" > "$work/saved.json"
python3 - "$work/saved.json" <<'PY'
import json, sys
saved = json.load(open(sys.argv[1]))
offset = saved["mapTransform"]["position"]
moved = (offset["x"] ** 2 + offset["z"] ** 2) ** 0.5
print(f"the map slid {moved:.0f} units under the ship")
assert moved > 50, "the fast passage did not move the world"
PY
echo "fast passage script passed"
