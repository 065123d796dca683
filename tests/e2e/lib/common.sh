# The opening the end-to-end scripts share; source it with the game's path as $1. Sets
# game, here (the e2e folder), savefile and work (a scratch folder with an empty data
# folder, removed on exit unless KEEP_WORK is set) and runs in work.
set -euo pipefail
game="${1:?usage: $(basename "$0") path/to/marenostrum}"
here="$(cd "$(dirname "$0")" && pwd)"
savefile="$here/../../tools/savefile"
work="$(mktemp -d)"
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
mkdir -p "$work/data"
cd "$work"

# play NAME [SCRIPT]: plays scripts/NAME.json (or SCRIPT) headless on the data folder,
# logging to $work/NAME.txt; a failed run prints the end of that log and fails.
play() {
  local name="$1" script="${2:-$here/scripts/$1.json}"
  "$game" --headless --script "$script" --data-dir "$work/data" 2>"$work/$name.txt" \
    || { sed '/^\[debug\]/d' "$work/$name.txt" | tail -60; echo "FAIL: the $name script failed"; exit 1; }
}

# expect_shots NAME...: every NAME.png was written and is not empty.
expect_shots() {
  local shot
  for shot in "$@"; do
    [ -s "$work/$shot.png" ] || { echo "FAIL: no $shot.png"; exit 1; }
  done
}
