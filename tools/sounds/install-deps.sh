#!/usr/bin/env bash
# What the sound generator needs besides the game's own packages: Debian's python with
# numpy, the Ogg Vorbis encoder and the speech synthesiser for the radio voices.
set -euo pipefail
packages=(python3-numpy vorbis-tools espeak-ng)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
run=()
[ "$(id -u)" -eq 0 ] || run=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
