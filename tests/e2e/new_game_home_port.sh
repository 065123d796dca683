#!/usr/bin/env bash
# A new game over a finished first voyage: confirm, pick Barcelona on the chart (it stays
# open, marked), press PLAY, and the voyage loads (its driving interface shows) with
# Barcelona saved as the current port.
source "$(dirname "$0")/lib/common.sh"

# ShowOneTime: TutorialAnchor is 8; the old game sailed from Bari.
echo '{"showOneTime":[8],"currentPort":"Bari"}' | "$savefile" encode "$work/data/Player"

play new_game_home_port
expect_shots chooser chosen
"$savefile" decode "$work/data/Player" | grep -q '"currentPort": *"Barcelona"' \
  || { "$savefile" decode "$work/data/Player"; echo "FAIL: Barcelona is not the saved port"; exit 1; }
echo "new game home port script passed"
