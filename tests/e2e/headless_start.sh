#!/usr/bin/env bash
# Starts the real executable headless in a fresh data folder: twice from clean, then
# once more with a damaged "Player". Checks the exit codes and the save files.
# Usage: headless_start.sh path/to/marenostrum
set -u

game=${1:?usage: headless_start.sh path/to/marenostrum}
decoder="$(cd "$(dirname "$0")/../.." && pwd)/tools/savefile"
[ -x "$game" ] || { echo "FAIL: $game is not an executable" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

run_game() {
  "$game" --headless --frames 120 --data-dir "$data" 2>"$data/stderr.txt"
  local code=$?
  [ "$code" -eq 0 ] || fail "run $1 exited with $code: $(cat "$data/stderr.txt")"
}

# Decodes both files and checks their member names, in order; prints the start count.
check_saves() {
  python3 - "$decoder" "$data" <<'EOF'
import json, subprocess, sys

decoder, data = sys.argv[1], sys.argv[2]
GAME = ["rateSeen", "settings", "numberOfGameEnteries", "playerRate", "shareOnFacebook", "freeCoinsGived",
        "crossPromo", "promoGameName"]
SETTINGS = ["soundVolume", "metric", "defaultDeviceResolution", "quality", "language", "input", "tiltSensitivity"]
PLAYER = ["totalCredits", "totalCoins", "totalXp", "allTimeCredits", "allTimeCoins", "jobsDone",
          "distanceTraveled", "gameTime", "realGameTime", "owenedBoats", "selectedBoat", "currentPort",
          "coinsCurrentBalance", "creditsCurrentBalance", "coinsPreviousBalance", "creditsPreviousBalance",
          "boatTransform", "mapTransform", "boatVelocity", "accMainPercent", "accFrontPercent", "accBackPercent",
          "fuel", "life", "lightsOn", "RPM", "missionXP", "bonusXP", "dockingMode", "haveSpeedBoost",
          "speedBoostType", "destinationPort", "missionCategory", "prize", "missionDistance", "selectMissionPort",
          "timeHolder", "showOneTime", "newBoats"]

def load(name):
    try:
        text = subprocess.run([decoder, "decode", f"{data}/{name}"], capture_output=True, check=True).stdout.decode()
        return json.loads(text)
    except (subprocess.CalledProcessError, ValueError) as e:
        sys.exit(f"FAIL: {name} does not decode: {e}")

ok = True
def expect_keys(what, record, keys):
    global ok
    if list(record) != keys:
        print(f"FAIL: {what} members are {list(record)}", file=sys.stderr)
        ok = False

game, player = load("Game"), load("Player")
expect_keys("Game", game, GAME)
expect_keys("Game.settings", game["settings"], SETTINGS)
expect_keys("Player", player, PLAYER)
print(game["numberOfGameEnteries"])
sys.exit(0 if ok else 1)
EOF
}

run_game 1
run_game 2
for file in Game Player; do [ -f "$data/$file" ] || fail "no $file after two runs"; done
starts=$(check_saves) || fail "the save files do not hold the expected records"
[ "$starts" = "2" ] || fail "numberOfGameEnteries is '$starts' after two runs"

head -c 7 "$data/Player" >"$data/Player.cut" && mv "$data/Player.cut" "$data/Player"
run_game 3
grep -q '^\[error\].*Player' "$data/stderr.txt" || fail "no error logged for the damaged Player"
[ "$(stat -c %s "$data/Player.corrupt" 2>/dev/null)" = "7" ] || fail "the damaged Player was not kept aside"
starts=$(check_saves) || fail "no valid save files after the damaged Player"
[ "$starts" = "3" ] || fail "numberOfGameEnteries is '$starts' after three runs"

# A start that cannot work says why on stderr and fails, instead of playing on.
expect_refusal() {  # what-stderr-says, arguments...
  local says="$1"; shift
  "$game" --headless --frames 10 "$@" 2>"$data/refused.txt" && fail "started with $*"
  grep -q "^marenostrum: .*$says" "$data/refused.txt" || fail "no '$says' on stderr for $*: $(cat "$data/refused.txt")"
}
expect_refusal "no scene named NoSuchScene" --scene NoSuchScene --data-dir "$data"
touch "$data/a-file"
expect_refusal "cannot be written" --data-dir "$data/a-file/sub"

[ "$failures" -eq 0 ] && echo "headless start: all checks passed"
exit $((failures > 0))
