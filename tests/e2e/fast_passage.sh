#!/usr/bin/env bash
# A ship leaving Barcelona for open water at full ahead: once land and port fall
# behind, the fast passage engages, its badge shows by the speed dial and the world
# map starts to slide.
source "$(dirname "$0")/lib/common.sh"

# Past every lesson of the first voyage (ShowOneTime 0-11), a tanker 200 units off Barcelona heading out to sea.
cat > "$work/player.json" <<'JSON'
{"showOneTime": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "currentPort": "Barcelona",
 "boatTransform": {"position": {"x": -11450, "y": 0, "z": 3700}, "rotation": {"x": 0, "y": 100, "z": 0},
                   "scale": {"x": 1, "y": 1, "z": 1}}}
JSON
"$savefile" encode "$work/data/Player" < "$work/player.json"

play fast_passage
grep -q "Fast passage engaged" "$work/fast_passage.txt" || { grep -i "voyage\|passage" "$work/fast_passage.txt"; echo "FAIL: no fast passage"; exit 1; }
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
