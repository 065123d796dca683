#!/usr/bin/env bash
# The harbor as a new player finds it, from an empty data folder: after the tutorial
# voyage the starting credits buy a hull paint, and the photo mode keeps a picture in
# the pictures folder; back at sea the save holds the paint and the credits down by its
# price, and the picture is in the game's folder and in the pictures folder.
source "$(dirname "$0")/lib/common.sh"
export XDG_PICTURES_DIR="$work/pictures"

play tutorial_walk
"$savefile" decode "$work/data/Player" > "$work/before.json"
play harbor_fresh
expect_shots viewfinder preview saved
"$savefile" decode "$work/data/Player" > "$work/after.json"
[ -s "$work/data/Screenshot-0.png" ] || { echo "FAIL: no picture in the game's folder"; exit 1; }
ls "$work/pictures"/*.png >/dev/null 2>&1 || { echo "FAIL: no picture kept in the pictures folder"; exit 1; }

python3 - "$work/before.json" "$work/after.json" <<'PY'
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:3])
print("credits:", before["totalCredits"], "->", after["totalCredits"], " coins:", after["totalCoins"])
assert before["totalCredits"] >= 30, "a new player can afford a hull paint"
assert after["totalCredits"] == before["totalCredits"] - 30, "the paint is paid once"
assert after["totalCoins"] == before["totalCoins"], "no coins taken"
boat = after["owenedBoats"][0]  # the tanker every player starts with
hull = boat["upgradeVisual"]["bodyColor"][0]
assert hull["b"] > 0.9 and hull["r"] < 0.1, f"the first hull slot painted blue: {hull}"
PY
echo "harbor fresh script passed"
