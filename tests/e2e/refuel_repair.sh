#!/usr/bin/env bash
# Barcelona's services with half a tank and half a hull: a short straight run from the
# berth into the fuel point, buy the fuel; then, in a second voyage, a run from the
# rescue point into the repair point, buy the repair. The save must show a full tank,
# a whole hull and the coins each cost.
source "$(dirname "$0")/lib/common.sh"

export PYTHONDONTWRITEBYTECODE=1

# Puts the saved ship at FROM, facing TO (both Barcelona reference points).
place_ship() {
  read -r x z heading < <(python3 "$here/port_point.py" Barcelona "$1" 0 "$2")
  "$savefile" decode "$work/data/Player" | python3 -c "
import json, sys
saved = json.load(sys.stdin)
saved['boatTransform'] = {'position': {'x': $x, 'y': 0, 'z': $z}, 'rotation': {'x': 0, 'y': $heading, 'z': 0},
                          'scale': {'x': 1, 'y': 1, 'z': 1}}
print(json.dumps(saved))" > "$work/placed.json"
  "$savefile" encode "$work/data/Player" < "$work/placed.json"
}

voyage() {
  play "$1"
  "$savefile" decode "$work/data/Player" > "$work/$1.json"
}

# Past every lesson of the first voyage (ShowOneTime 0-11); Tanker_Ship_0 is 7.
echo '{"showOneTime": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "currentPort": "Barcelona", "totalCoins": 400000, "selectedBoat": "Tanker_Ship_0",
       "owenedBoats": [{"name": 7, "fuel": 800, "damage": 50}]}' | "$savefile" encode "$work/data/Player"
place_ship portParking portFuel
voyage refuel_point
place_ship portSos portRepair
voyage repair_point

python3 - "$work/refuel_point.json" "$work/repair_point.json" <<'PY'
import json, sys
refuelled, repaired = (json.load(open(path)) for path in sys.argv[1:3])
def ship(saved):
    return saved["owenedBoats"][0]["fuel"], saved["owenedBoats"][0]["damage"], saved["totalCoins"]
fuel, life, coins = ship(refuelled)
fuel_cost = 400000 - coins
print(f"refuelled to {fuel:.1f} for {fuel_cost} coins, hull {life:.1f}")
assert fuel > 1598, "the tank was not filled"
assert life == 50, "the run to the fuel point hit something"
assert fuel_cost % 80 == 0, "fuel is sold in whole units at 80 coins"
assert 700 < fuel - fuel_cost // 80 < 800, "the bill is not what the tank was missing"
fuel2, life2, coins2 = ship(repaired)
print(f"repaired to {life2:.1f} for {coins - coins2} coins, tank {fuel2:.1f}")
assert life2 == 100, "the hull was not repaired"
assert coins - coins2 == 50 * 5000, "fifty points of hull at 5,000 coins each"
assert 1500 < fuel2 <= fuel, "the purchase of the first voyage was lost"
PY
expect_shots refuel_offer repair_bought
echo "refuel and repair script passed"
