#!/usr/bin/env bash
# A new player's first two jobs, from an empty data folder: new game, Alicante on the
# chart, the tutorial voyage walked by tapping only what each lesson points at (the
# controls, the first job, the throttle, the radar, the fast passage, the berthing
# lessons, the anchor and the licence) and its job paid; then the next start offers
# Continue and the second job, Valencia to Palma, runs by the normal rules (the boost
# lesson on the way and its first offer, answered with the video reel; docking options
# on arrival, captain docking), paid again.
source "$(dirname "$0")/lib/common.sh"

play tutorial_walk
expect_shots tutorial_paid
"$savefile" decode "$work/data/Player" > "$work/first.json"

play new_player_second_job
expect_shots boost_reel second_docking_options second_paid
"$savefile" decode "$work/data/Player" > "$work/second.json"

python3 - "$work/first.json" "$work/second.json" <<'PY'
import json, sys
first, second = (json.load(open(path)) for path in sys.argv[1:3])
# ShowOneTime: every lesson of the first voyage (the boost lessons come later).
missing = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11} - set(first["showOneTime"])
assert not missing, f"lessons not seen on the first voyage: {sorted(missing)}"
assert 9 in second["showOneTime"], "the boost lesson came on the second voyage"
assert 10 in second["showOneTime"], "and its first offer, which has to be answered"
assert first["jobsDone"] == 1 and first["totalCoins"] > 0, "the first job is paid"
assert first.get("destinationPort", "") == "", "no job left after the first"
assert first["currentPort"] == "Valencia" and second["currentPort"] == "Palma", "each job paid where it went"
assert second["jobsDone"] == 2, "the second job is paid"
assert second["totalCoins"] > first["totalCoins"], "and its coins kept with the first's"
assert second.get("destinationPort", "") == "" and second.get("dockingMode", 0) == 0
print(f"two jobs: {first['totalCoins']} coins after the first, {second['totalCoins']} after the second")
PY
echo "new player script passed"
