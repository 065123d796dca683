#!/usr/bin/env bash
# Plays the title screen through its popups the way a player would, from a save that
# has finished the first voyage (so continue and the new-game confirmation show), and
# checks a script that taps a button that isn't there fails with exit code 3.
source "$(dirname "$0")/lib/common.sh"

# ShowOneTime: TutorialAnchor is 8.
echo '{"showOneTime":[8]}' | "$savefile" encode "$work/data/Player"

play title_popups
expect_shots title about exit newgame

echo '[{"wait": 2.5}, {"tap": "NoSuchButton"}]' > "$work/bad.json"
set +e
"$game" --headless --script "$work/bad.json" --data-dir "$work/data" 2>"$work/bad.txt"
code=$?
set -e
[ "$code" -eq 3 ] || { cat "$work/bad.txt"; echo "FAIL: expected exit code 3, got $code"; exit 1; }
grep -q 'NoSuchButton' "$work/bad.txt" || { echo "FAIL: the failure doesn't name the button"; exit 1; }
echo "title screen script passed"
