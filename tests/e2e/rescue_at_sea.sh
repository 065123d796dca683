#!/usr/bin/env bash
# A tanker running dry off Barcelona: full ahead until the engine dies and the message
# box offers the rescue, then buy it with coins; the tug leaves the ship at the nearest
# port's rescue point with the rescue fuel, and the save holds the bill.
source "$(dirname "$0")/lib/common.sh"

# Past every lesson of the first voyage (ShowOneTime 0-11); a litre in the tank (Tanker_Ship_0 is 7),
# exactly the coins a rescue costs, 200 units out to sea heading east.
cat > "$work/player.json" <<'JSON'
{"showOneTime": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "currentPort": "Barcelona", "totalCoins": 50000, "selectedBoat": "Tanker_Ship_0",
 "owenedBoats": [{"name": 7, "fuel": 1, "damage": 100}],
 "boatTransform": {"position": {"x": -11450, "y": 0, "z": 3700}, "rotation": {"x": 0, "y": 100, "z": 0},
                   "scale": {"x": 1, "y": 1, "z": 1}}}
JSON
"$savefile" encode "$work/data/Player" < "$work/player.json"

play rescue_at_sea
expect_shots out_of_fuel rescue_offer rescued
"$savefile" decode "$work/data/Player" > "$work/saved.json"
PYTHONDONTWRITEBYTECODE=1 python3 - "$work/saved.json" "$here" <<'PY'
import json, math, sys
sys.path.insert(0, sys.argv[2])
import port_point
saved = json.load(open(sys.argv[1]))
points = {p["portName"]: port_point.world(p, "portSos") for p in port_point.places()}
nearest = min(points, key=lambda name: math.hypot(points[name][0] + 11450, points[name][1] - 3700))
x, z, heading = points[nearest]
# The ship sails in world space while the map slides under it.
pose, offset = saved["boatTransform"], saved["mapTransform"]["position"]
gap = math.hypot(pose["position"]["x"] - offset["x"] - x, pose["position"]["z"] - offset["z"] - z)
fuel, coins = saved["owenedBoats"][0]["fuel"], saved["totalCoins"]
print(f"rescued to {saved['currentPort']} ({gap:.2f} units from its rescue point), fuel {fuel:.1f}, coins {coins}")
assert saved["currentPort"] == nearest, f"towed to {saved['currentPort']}, the nearest port is {nearest}"
assert gap < 1, "the ship is not at the rescue point"
assert abs((pose["rotation"]["y"] - heading + 180) % 360 - 180) < 1, "the ship does not face the rescue heading"
assert fuel >= 99.5, "a rescue leaves at least the rescue fuel (less a moment's idling)"
assert coins == 0, "the rescue costs 50,000 coins"
PY
echo "rescue at sea script passed"
