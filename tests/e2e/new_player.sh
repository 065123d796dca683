#!/usr/bin/env bash
# A new player's first two jobs, from an empty data folder: new game, Alicante on the
# chart, the tutorial voyage's job sailed and docked by the scripted pilot, paid; then
# the next start offers Continue and the second job, Valencia to Palma, runs by the
# normal rules (docking options on arrival, captain docking), paid again.
source "$(dirname "$0")/lib/common.sh"

play new_player_first_voyage
expect_shots first_berthed first_paid
"$savefile" decode "$work/data/Player" > "$work/first.json"

play new_player_second_job
expect_shots second_docking_options second_paid
"$savefile" decode "$work/data/Player" > "$work/second.json"

python3 - "$work/first.json" "$work/second.json" <<'PY'
import json, sys
first, second = (json.load(open(path)) for path in sys.argv[1:3])
TUTORIAL_ANCHOR = 8
assert TUTORIAL_ANCHOR in first["showOneTime"], "the first docking ends the tutorial voyage"
assert first["jobsDone"] == 1 and first["totalCoins"] > 0, "the first job is paid"
assert first.get("destinationPort", "") == "", "no job left after the first"
assert second["jobsDone"] == 2, "the second job is paid"
assert second["totalCoins"] > first["totalCoins"], "and its coins kept with the first's"
assert second.get("destinationPort", "") == "" and second.get("dockingMode", 0) == 0
print(f"two jobs: {first['totalCoins']} coins after the first, {second['totalCoins']} after the second")
PY
echo "new player script passed"
