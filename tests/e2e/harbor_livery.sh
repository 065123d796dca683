#!/usr/bin/env bash
# The harbor from a voyage: a player holding coins and credits buys a container ship,
# paints its hull, writes a word on it, buys it a
# flag, goes back to sea on it, and the save holds both ships, the selection, the
# livery and the purse down by exactly the prices.
source "$(dirname "$0")/lib/common.sh"

# Past the tutorial voyage (every one-time lesson seen), at Barcelona, with the
# container ship's 3,000,000 coins and a little more, and credits for the livery.
python3 -c 'import json; print(json.dumps({"showOneTime": list(range(21)), "currentPort": "Barcelona",
  "totalCoins": 3001234, "totalCredits": 500}))' | "$savefile" encode "$work/data/Player"

play harbor_livery
expect_shots harbor yard paint word flag at_sea
"$savefile" decode "$work/data/Player" > "$work/player.json"

python3 - "$work/player.json" <<'PY'
import json, sys
saved = json.load(open(sys.argv[1]))
# Ships and flags are saved by number: Container_Ship_0 is 0, Tanker_Ship_0 7, Bulgaria 3.
CONTAINER_SHIP_0, TANKER_SHIP_0, BULGARIA = 0, 7, 3
print("owned:", [b["name"] for b in saved["owenedBoats"]], "selected:", saved["selectedBoat"],
      "coins:", saved["totalCoins"], "credits:", saved["totalCredits"])
assert sorted(b["name"] for b in saved["owenedBoats"]) == [CONTAINER_SHIP_0, TANKER_SHIP_0], "both ships, once each"
assert saved["selectedBoat"] == "Container_Ship_0", "the bought ship sails"
assert saved["totalCoins"] == 1234, "coins down by exactly the price"
assert saved["totalCredits"] == 500 - 30 - 50 - 70, "paint, word and flag paid once each"
boat = [b for b in saved["owenedBoats"] if b["name"] == CONTAINER_SHIP_0][0]
livery = boat["upgradeVisual"]
words = [t["word"] for t in livery["textBody"]]
assert "NAUTILUS" in words, f"the word on the hull: {words}"
assert livery["currentFlag"] == BULGARIA, f"the flag: {livery['currentFlag']}"
hull = livery["bodyColor"][0]
assert hull["b"] > 0.9 and hull["r"] < 0.1, f"the first hull slot painted blue: {hull}"
assert len(livery["ownedFlags"]) == 2, "the house flag and the bought one"
PY
echo "harbor livery script passed"
