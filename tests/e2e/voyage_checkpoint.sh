#!/usr/bin/env bash
# A new game at Barcelona: throttle up and steer to starboard for a minute of play,
# pause (which writes a checkpoint), quit; then continue from the title and check
# the voyage starts again exactly where the checkpoint left the ship.
source "$(dirname "$0")/lib/common.sh"

play voyage_first
start=$(grep -o 'Voyage starts at .*' "$work/voyage_first.txt" | head -1)
"$savefile" decode "$work/data/Player" > "$work/player.json"

python3 - "$work/player.json" "$start" <<'PY'
import json, math, re, sys
saved = json.load(open(sys.argv[1]))
x0, z0, h0 = map(float, re.match(r"Voyage starts at (\S+) (\S+) heading ([-\d.]+)", sys.argv[2]).groups())
pose = saved["boatTransform"]
x, z, h = pose["position"]["x"], pose["position"]["z"], pose["rotation"]["y"]
moved = math.hypot(x - x0, z - z0)
turned = (h - h0 + 540) % 360 - 180
fuel = saved["owenedBoats"][0]["fuel"]
print(f"moved {moved:.1f} units, turned {turned:.1f} degrees, main lever {saved['accMainPercent']}, fuel {fuel:.1f}")
assert moved > 10, "the ship hardly moved"
assert turned > 5, "a starboard helm must turn the ship to starboard (heading up)"
assert saved["accMainPercent"] > 0.9, "the main lever was left full ahead"
assert fuel < 1600, "sailing burns fuel"
PY

# Continue is offered once the first docking is behind the player (TutorialAnchor, 8);
# past every lesson, the voyage resumes with no lesson over it.
python3 - "$work/player.json" <<'PY' | "$savefile" encode "$work/data/Player"
import json, sys
saved = json.load(open(sys.argv[1]))
saved["showOneTime"] = list(range(12))
print(json.dumps(saved))
PY
play voyage_continue
resumed=$(grep -o 'Voyage starts at .*' "$work/voyage_continue.txt" | head -1)
python3 - "$work/player.json" "$resumed" <<'PY'
import json, re, sys
saved = json.load(open(sys.argv[1]))
m = re.match(r"Voyage starts at (\S+) (\S+) heading ([-\d.]+), levers (\S+) (\S+) ([-\d.]+), fuel ([-\d.]+), map offset (\S+) (\S+)",
             sys.argv[2])
x, z, h, main, front, back, fuel, mx, mz = map(float, m.groups())
pose = saved["boatTransform"]
expect = [(x, pose["position"]["x"], 0.01), (z, pose["position"]["z"], 0.01), (h, pose["rotation"]["y"] % 360, 0.01),
          (main, saved["accMainPercent"], 0.01), (front, saved["accFrontPercent"], 0.01),
          (back, saved["accBackPercent"], 0.01), (fuel, saved["owenedBoats"][0]["fuel"], 0.01),
          (mx, saved["mapTransform"]["position"]["x"], 0.01), (mz, saved["mapTransform"]["position"]["z"], 0.01)]
for got, want, tol in expect:
    assert abs(got - want) <= tol, f"restored {got}, saved {want}: {sys.argv[2]}"
print("restored:", sys.argv[2])
PY
expect_shots voyage_continued
echo "voyage checkpoint script passed"
