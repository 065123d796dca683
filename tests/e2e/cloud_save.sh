#!/usr/bin/env bash
# Cloud save across two devices against the real marenostrum-cloud on a free loopback
# port: the first device saves its progress through the title's cloud popup; a "new
# phone" with its own data folder and a copy of the first device's secret signs in as
# the same player and loads; its record then equals the first one field by field. A
# third device, a player of its own with nothing in the cloud, loads and keeps its save.
source "$(dirname "$0")/lib/common.sh"
cloud="$(dirname "$game")/marenostrum-cloud"
[ -x "$cloud" ] || { echo "FAIL: no marenostrum-cloud next to the game"; exit 1; }

"$cloud" --db "$work/cloud.db" --port 0 >"$work/cloud.out" 2>"$work/cloud.txt" &
cloud_pid=$!
trap 'kill $cloud_pid 2>/dev/null; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
for _ in $(seq 100); do grep -q listening "$work/cloud.out" 2>/dev/null && break; sleep 0.05; done
port=$(sed -n 's/^listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$work/cloud.out")
[ -n "$port" ] || { cat "$work/cloud.txt"; echo "FAIL: marenostrum-cloud did not start"; exit 1; }

# device DIR: a data folder that uses the service.
device() {
  mkdir -p "$1"
  echo "{\"cloudSaveUrl\": \"http://127.0.0.1:$port\", \"cloudSaveEnabled\": true}" > "$1/settings.json"
}
# A player past the first voyage, with coins, experience and a second ship (ShowOneTime 8: TutorialAnchor).
progress='{"showOneTime":[8],"totalCoins":654321,"totalXp":12345,"jobsDone":9,"distanceTraveled":321.5,
  "owenedBoats":[{"name":0,"fuel":800,"damage":100},{"name":5,"fuel":1600,"damage":100}],"selectedBoat":"Tanker_Ship_0"}'

device "$work/data"
echo "$progress" | "$savefile" encode "$work/data/Player"
play cloud_save
expect_shots cloud saved

device "$work/phone"
cp "$work/data/CloudDevice" "$work/phone/CloudDevice"
"$game" --headless --script "$here/scripts/cloud_load.json" --data-dir "$work/phone" 2>"$work/cloud_load.txt" \
  || { sed '/^\[debug\]/d' "$work/cloud_load.txt" | tail -40; echo "FAIL: the new phone did not load"; exit 1; }
expect_shots loaded
# same_record A B: every field of save file A holds the same value in save file B.
same_record() {
  python3 - "$savefile" "$1" "$2" <<'PY'
import json, subprocess, sys
tool, first, second = sys.argv[1:]
a, b = (json.loads(subprocess.check_output([tool, "decode", f])) for f in (first, second))
differ = sorted(k for k in a if a[k] != b.get(k))
if differ:
    sys.exit(f"FAIL: {second} differs from {first} in " + ", ".join(differ))
PY
}
same_record "$work/data/Player" "$work/phone/Player"
same_record "$work/phone/Player" "$work/data/Player"
"$savefile" decode "$work/phone/Player" | grep -q '"totalCoins":654321' || { echo "FAIL: the coins did not arrive"; exit 1; }

device "$work/other"
echo '{"showOneTime":[8],"totalCoins":1111}' | "$savefile" encode "$work/other/Player"
cp "$work/other/Player" "$work/other.before"
"$game" --headless --script "$here/scripts/cloud_load.json" --data-dir "$work/other" 2>"$work/other.txt" \
  || { sed '/^\[debug\]/d' "$work/other.txt" | tail -40; echo "FAIL: the empty load did not succeed"; exit 1; }
grep -q "No user data available" "$work/other.txt" || { echo "FAIL: no 'No user data available'"; exit 1; }
same_record "$work/other.before" "$work/other/Player"
grep -q "GameSave\|$(cat "$work/data/CloudDevice")" "$work/cloud.txt" && { echo "FAIL: the service logged a secret"; exit 1; }
echo "cloud save passed"
