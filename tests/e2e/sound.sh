#!/usr/bin/env bash
# What a player hears, recorded through OpenAL Soft's wave writer: the tap of a title
# button, gulls while the ship lies in Barcelona, the horn on "HornButton", the engine
# louder and higher from idle to full ahead; and at sea with the volume at 0, silence.
source "$(dirname "$0")/lib/common.sh"

# record NAME: plays scripts/NAME.json into $work/NAME.wav (the file is written in real time).
record() {
  printf '[general]\ndrivers=wave\nfrequency=22050\nchannels=stereo\nsample-type=int16\n[wave]\nfile=%s\n' \
    "$work/$1.wav" > "$work/alsoft.conf"
  ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave play "$1"
}

# Every tutorial seen; at the berth in Barcelona with the volume up.
tutorials='"showOneTime": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]'
echo "{$tutorials, \"currentPort\": \"Barcelona\"}" | "$savefile" encode "$work/data/Player"
record sound_in_port

# Out at sea, 200 units off Barcelona, with the volume at 0.
rm -rf "$work/data" && mkdir -p "$work/data"
echo "{$tutorials, \"currentPort\": \"Barcelona\", \"boatTransform\": {\"position\": {\"x\": -11450, \"y\": 0, \"z\": 3700},
  \"rotation\": {\"x\": 0, \"y\": 100, \"z\": 0}, \"scale\": {\"x\": 1, \"y\": 1, \"z\": 1}}}" \
  | "$savefile" encode "$work/data/Player"
echo '{"settings": {"soundVolume": 0, "metric": 0, "defaultDeviceResolution": {"width": 1920, "height": 1080},
  "quality": {"qualityLevel": 1, "resolutionLevel": 1}, "language": 0, "input": 2, "tiltSensitivity": 1}}' \
  | "$savefile" encode "$work/data/Game"
record sound_silent

python3 - "$work" "$here/lib" <<'PY'
import math
import sys
sys.path.insert(0, sys.argv[2])
from wav_probe import Recording, starts

work = sys.argv[1]
port, heard = Recording(f"{work}/sound_in_port.wav"), starts(f"{work}/sound_in_port.txt")

def first(name):
    times = [t for clip, t in heard if clip == name]
    assert times, f"{name} never started; started: {sorted(set(c for c, _ in heard))}"
    return times[0]

tap = first("Sounds/ButtonGenericTap")
before, during = port.rms_db(tap - 0.3, tap - 0.05), port.rms_db(tap, tap + 0.06)
print(f"tap at {tap:.2f} s: {before:.1f} dB before, {during:.1f} dB during")
assert during > before + 3, "the button's tap is not heard over the title's loop"

gulls = [t for clip, t in heard if clip.startswith("Sounds/Seagull_")]
print(f"gulls in port at {', '.join(f'{t:.1f}' for t in gulls)} s")
assert gulls, "no gulls cry while the ship lies in port"

horn = first("Sounds/Boats/Horn_Small")
quiet, loud = (sum(port.energy_at(a, a + 1.5, f) for f in (220, 440, 660)) for a in (horn - 1.7, horn + 0.4))
print(f"horn at {horn:.2f} s: {loud / quiet:.0f} times the energy at 220/440/660 Hz")
assert loud > 10 * quiet, "the horn is not heard"

# The lever goes to full 3 s after the horn; the engine takes a few seconds to wind up.
idle, full = (horn - 1.8, horn - 0.2), (horn + 8.5, horn + 10.5)

# Below 90 Hz the engine is alone but for the port's 50 Hz hum, which is left out.
def engine_db(a, b):
    return 10 * math.log10(sum(port.energy_at(a, b, f) for f in range(20, 91, 2) if abs(f - 50) > 4))

# The diesel's thump climbs from about 31 Hz at idle to 65 Hz at full.
def climb(a, b):
    return sum(port.energy_at(a, b, f) for f in range(56, 76)) / sum(port.energy_at(a, b, f) for f in range(25, 41))

idle_db, full_db = engine_db(*idle), engine_db(*full)
idle_up, full_up = climb(*idle), climb(*full)
print(f"engine: idle {idle_db:.1f} dB below 90 Hz, 56-75 Hz over 25-40 Hz {idle_up:.2f}; "
      f"full ahead {full_db:.1f} dB, {full_up:.2f}")
assert full_db > idle_db + 4, "the engine is not louder at full ahead"
assert full_up > 4 * idle_up, "the engine does not sound higher at full ahead"

silent, asked = Recording(f"{work}/sound_silent.wav"), starts(f"{work}/sound_silent.txt")
assert any("Engine" in clip for clip, _ in asked), "the silent run never started the engine"
assert not any("Seagull" in clip for clip, _ in asked), "gulls cry out at sea"
print(f"volume 0: peak {silent.peak():.5f} over {silent.length:.1f} s")
assert silent.peak() < 1e-3, "sound is heard at volume 0"
PY
echo "sound script passed"
