#!/usr/bin/env bash
# A job from the board to the berth, sailed by the scripted pilot through the levers
# and helm buttons: out of Alicante onto the job-board marker, the nearest job (to
# Valencia, round Cabo de la Nao), the captain's own docking, the anchor; the save
# must hold the pay and no job any more.
source "$(dirname "$0")/lib/common.sh"

# A player past the tutorials (every one-time item seen) with a new game's tanker at Alicante.
echo '{"showOneTime": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "currentPort": "Alicante"}' \
  | "$savefile" encode "$work/data/Player"
"$savefile" decode "$work/data/Player" > "$work/before.json"

play job_to_berth
expect_shots job_board docking_options approach berthed job_paid
job=$(grep -o 'Pilot: takes the job to .*' "$work/job_to_berth.txt" | head -1)
"$savefile" decode "$work/data/Player" > "$work/after.json"

python3 - "$work/before.json" "$work/after.json" "$job" <<'PY'
import json, re, sys
before, after = (json.load(open(path)) for path in sys.argv[1:3])
port, units, prize = re.match(r"Pilot: takes the job to (\w+), (\d+) units for (\d+) coins", sys.argv[3]).groups()
def gained(key):
    return after.get(key, 0) - before.get(key, 0)
# The all-time sums start at nothing, whatever a new game hands out.
coins, credits, xp = gained("allTimeCoins"), gained("allTimeCredits"), gained("totalXp")
print(f"the job to {port} ({int(units) / 10:.0f} km) paid {coins} coins, {credits} credits, {xp} XP")
assert port == "Valencia", f"the nearest job from Alicante goes to Valencia, not {port}"
assert coins == int(prize), f"the card offered {prize} coins"
assert 4 <= credits <= 8, "a job pays 4 to 6 credits, 2 more for a perfect docking"
assert xp > 0, "a job pays experience"
assert after["jobsDone"] == before.get("jobsDone", 0) + 1
assert after["currentPort"] == "Valencia", "the ship lies at the destination"
assert after.get("destinationPort", "") == "" and after.get("prize", 0) == 0, "the job is cleared"
assert after.get("dockingMode", 0) == 0, "the docking mode is reset for the next job"
PY
echo "job to berth script passed"
