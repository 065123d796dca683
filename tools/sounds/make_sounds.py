#!/usr/bin/env python3
"""Writes every sound of the game under assets/Sounds as Ogg Vorbis, with the tables
that name them: the sound table (Sounds/AllSounds, one row per SoundNames value), the
ships' sound assets (Sounds/Boats/Properties/<BoatName>), the shared port and rain
sounds (Sounds/GenericSoundProperties), the country ambiences
(Sounds/CountrySoundProperties) and the weather effects (Sounds/SoundEffectProperties).

Everything is synthesised here, with fixed seeds: the same run gives the same files.
Prints each clip's length, loudness (RMS dBFS), peak and dominant octave band, and
fails on a clip that is silent, clips, or does not wrap cleanly when it loops.
Needs Debian's python3 with numpy, oggenc and espeak-ng (tools/sounds/install-deps.sh).
Run from anywhere: /usr/bin/python3 tools/sounds/make_sounds.py"""

import json
import os
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "ships"))
import clips as c  # noqa: E402
import radio  # noqa: E402
from synth import RATE, db, dominant_band  # noqa: E402
import make_ship_visuals as ships  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")
SOUNDS = os.path.join(ROOT, "assets", "Sounds")

SOUND_NAMES = [
    "PopupOpen", "PopupClose", "ButtonGenericTap", "PayButton", "ReceiveMoney", "PlayButton", "ActionDeniedButton",
    "MissionComplete", "MessageBoard", "RadarWarning", "BoatHit", "HarborSound", "Seagull_1", "Seagull_2", "Seagull_3",
    "Seagull_4", "AreaDocking_1", "AreaDocking_2", "AreaDocking_3", "AreaDocking_4", "RadioVoice_1", "RadioVoice_2",
    "RadioVoice_3", "RadioVoice_4", "RadioVoice_5", "RadioVoice_6", "RadioVoice_7", "Creak1", "Creak2", "Creak3",
    "Creak4", "WoodSnap", "OceanSound", "Obstacle_Explosion03", "MetalImpact", "MetalCreak", "FloorBreak",
    "WaterSplash",
]
COUNTRIES = ["France", "Italy", "Spain", "Greece", "Oriental"]

# Loudness targets (RMS dBFS): interface sounds sit under the ambience they play over.
ONE_SHOT_DB, LOOP_DB, VOICE_DB = -18.0, -20.0, -17.0
PEAK = 0.89  # -1 dBFS


def interface_sounds():
    return {
        "PopupOpen": lambda n: c.glide(480, 900, 0.25),
        "PopupClose": lambda n: c.glide(820, 440, 0.22),
        "ButtonGenericTap": c.tap,
        "PayButton": lambda n: c.sequence([(0, c.bell(2637, 0.7, 0.2)), (0.09, c.bell(3136, 0.8, 0.25))], 0.9),
        "ReceiveMoney": lambda n: c.coins(n, 9, 1.0),
        "PlayButton": lambda n: c.sequence([(k * 0.07, c.bell(f, 0.45, 0.15)) for k, f in
                                            enumerate((523, 659, 784, 1047))], 0.75),
        "ActionDeniedButton": lambda n: c.beeps([180, 150], 0.12, 0.05, harmonics=(1, 0.5, 0.33, 0.25, 0.2)),
        "MissionComplete": c.fanfare,
        "MessageBoard": lambda n: c.sequence([(0, c.bell(1319, 0.6, 0.2)), (0.16, c.bell(1047, 0.7, 0.25))], 0.9),
        "RadarWarning": lambda n: c.beeps([1000, 1400, 1000, 1400], 0.15, 0.08),
        "BoatHit": lambda n: c.impact(n, [(180, 1), (470, 0.6), (830, 0.4), (1370, 0.2)], 1.2, 1.0),
        "Creak1": c.creak, "Creak2": c.creak, "Creak3": c.creak, "Creak4": c.creak,
        "WoodSnap": lambda n: c.burst(n, 0.6, 600, 7000, 0.04, grains=8),
        "Obstacle_Explosion03": c.explosion,
        "MetalImpact": lambda n: c.impact(n, [(420, 1), (1130, 0.7), (2210, 0.5), (3570, 0.3)], 1.1, 0.5),
        "MetalCreak": c.metal_groan,
        "FloorBreak": lambda n: c.burst(n, 1.2, 150, 4000, 0.25, grains=25),
        "WaterSplash": c.splash,
        **{f"Seagull_{k}": c.gull for k in range(1, 5)},
    }


def loops():
    """Loops by resource name under Sounds/: (recipe, loudness)."""
    out = {
        "HarborSound": lambda n: c.harbour_theme(n),
        "OceanSound": lambda n: c.sea(n, 8, 120, 2500, 3, 0.5, 1.0),
        "Boats/Sea_Exterior": lambda n: c.sea(n, 8, 120, 2500, 3, 0.5, 1.5),
        "Boats/Sea_Interior": lambda n: c.sea(n, 8, 60, 500, 3, 0.4, 0),
        "Boats/StormWaves_Exterior": lambda n: c.sea(n, 8, 80, 4000, 5, 0.8, 5),
        "Boats/StormWaves_Interior": lambda n: c.sea(n, 8, 50, 700, 5, 0.8, 0),
        "Boats/ShallowWaterScrape": c.scrape_loop,
        "Port/Industrial": lambda n: c.industrial(n, 8),
        "Port/CalmWaves": lambda n: c.sea(n, 8, 200, 1500, 11, 0.5, 2),
        "Port/StormWaves": lambda n: c.sea(n, 8, 100, 3500, 7, 0.9, 6),
        "Rain/Exterior": lambda n: c.rain(n, 8, False),
        "Rain/Interior": lambda n: c.rain(n, 8, True),
        "Weather/Thunder": lambda n: c.storm_rain(n, 12),
    }
    for ship_class, recipe in c.ENGINES.items():
        out[f"Boats/{ship_class}_EngineExterior"] = lambda n, r=recipe: r(n, False)
        out[f"Boats/{ship_class}_EngineInterior"] = lambda n, r=recipe: r(n, True)
    for land in COUNTRIES:
        out[f"Country/{land}"] = lambda n, land=land: c.country(n, land)
    return out


HORNS = {"Small": 220, "Medium": 139, "Large": 87}


def ship_effects():
    out = {f"Boats/Horn_{size}": (lambda n, f=f: c.horn(n, f)) for size, f in HORNS.items()}
    out.update({
        "Boats/AnchorChain": c.chain,
        "Boats/AnchorSplash": lambda n: c.splash(n, 1.5),
        "Boats/DamageHit": lambda n: c.impact(n, [(140, 1), (390, 0.6), (760, 0.4)], 1.3, 1.2),
        "Boats/DamageHitAlarm": c.alarm,
        **{f"Weather/ThunderClap_{k}": c.thunder_clap for k in range(1, 4)},
    })
    return out


def level(x, target_db):
    x = x - np.mean(x)
    x = x * 10 ** ((target_db - db(x)) / 20)
    peak = np.max(np.abs(x))
    return x * (PEAK / peak) if peak > PEAK else x


def check(name, x, looping):
    problems = []
    if db(x) < -45:
        problems.append("silent")
    if np.max(np.abs(x)) > 0.99:
        problems.append("clips")
    # A loop's wrap must be no bigger a step than the signal takes anywhere else.
    steps = np.abs(np.diff(x))
    if looping and abs(x[0] - x[-1]) > max(4 * np.percentile(steps, 99), 0.02):
        problems.append(f"seam of {abs(x[0] - x[-1]):.3f} at the wrap")
    if not looping and max(abs(x[0]), abs(x[-1])) > 0.01:
        problems.append("does not start and end at rest")
    if problems:
        raise SystemExit(f"{name}: " + ", ".join(problems))


def encode(name, x):
    path = os.path.join(SOUNDS, name + ".ogg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, "clip.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        # A fixed serial number keeps the output the same from run to run.
        subprocess.run(["oggenc", "-Q", "-q", "1", "--serial", str(zlib.crc32(name.encode()) & 0x7fffffff),
                        "-o", path, wav], check=True)
    return os.path.getsize(path)


def make(name, recipe, target_db, looping, report):
    x = level(np.asarray(recipe(name), dtype=float), target_db)
    check(name, x, looping)
    size = encode(name, x)
    report.append((name, x.size / RATE, db(x), 20 * np.log10(np.max(np.abs(x))), dominant_band(x), looping, size))


def write_json(name, content):
    path = os.path.join(SOUNDS, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(content, f, indent=1)
        f.write("\n")


def horn_size(metres):
    return "Small" if metres < 150 else "Medium" if metres < 250 else "Large"


# Pitch moves with RPM from idle to full ahead; the bigger diesels turn slower.
ENGINE_PITCH = {"Tanker": (0.7, 1.45), "Container": (0.75, 1.5), "Cruise": (0.8, 1.6)}


def boat_properties(name, metres):
    ship_class = name.split("_")[0]
    low, high = ENGINE_PITCH[ship_class]

    def category(kind, clip, min_pitch=1.0, max_pitch=1.0, min_volume=0.6, max_volume=1.0):
        return {"type": kind, "audioClip": "Sounds/" + clip, "minPitch": min_pitch, "maxPitch": max_pitch,
                "minVolume": min_volume, "maxVolume": max_volume}

    return {
        "soundCategory": [
            category("ExteriorEngine", f"Boats/{ship_class}_EngineExterior", low, high, 0.35, 1.0),
            category("InteriorEngine", f"Boats/{ship_class}_EngineInterior", low, high, 0.45, 0.9),
            category("AmbientExteriorSound", "Boats/Sea_Exterior", max_volume=0.7),
            category("AmbientInteriorSound", "Boats/Sea_Interior", max_volume=0.5),
            category("AmbientStormWavesInterior", "Boats/StormWaves_Interior", max_volume=0.7),
            category("AmbientStormWavesExterior", "Boats/StormWaves_Exterior", max_volume=0.9),
        ],
        "hornSound": f"Sounds/Boats/Horn_{horn_size(metres)}",
        "anchorChainSound": "Sounds/Boats/AnchorChain",
        "anchorSplashSound": "Sounds/Boats/AnchorSplash",
        "crashShallowWatterSound": "Sounds/Boats/ShallowWaterScrape",
        "damageHitSound": "Sounds/Boats/DamageHit",
        "damageHitAlarm": "Sounds/Boats/DamageHitAlarm",
    }


def tables():
    write_json("AllSounds", {"soundStructure": [
        {"soundName": n, "soundNameString": n, "soundNameAudioClip": ""} for n in SOUND_NAMES]})
    for name, metres in sorted(ships.catalogue_lengths().items()):
        write_json(f"Boats/Properties/{name}", boat_properties(name, metres))

    def prop(kind, clip, low, high):
        return {"type": kind, "audioClip": "Sounds/" + clip, "minVolume": low, "maxVolume": high}

    write_json("GenericSoundProperties", {"soundPops": [
        prop("AmbientPortIndustrial", "Port/Industrial", 0.2, 0.5),
        prop("AmbientCalmWavesPort", "Port/CalmWaves", 0.2, 0.6),
        prop("AmbientStormWavesPort", "Port/StormWaves", 0.3, 0.8),
        prop("RainInterior", "Rain/Interior", 0.2, 0.5),
        prop("RainExterior", "Rain/Exterior", 0.2, 0.7)]})
    write_json("CountrySoundProperties", {"soundEffectPops": [
        prop(land, f"Country/{land}", 0.2, 0.45) for land in COUNTRIES]})
    write_json("SoundEffectProperties", {"soundEffectPops": [prop("Thunder", "Weather/Thunder", 0.2, 0.8)]})


def main():
    report = []
    for name, recipe in interface_sounds().items():
        make(name, recipe, ONE_SHOT_DB, False, report)
    for name in radio.LINES:
        make(name, radio.radio, VOICE_DB, False, report)
    for name, recipe in loops().items():
        make(name, recipe, LOOP_DB, True, report)
    for name, recipe in ship_effects().items():
        make(name, recipe, ONE_SHOT_DB, False, report)
    tables()
    total = 0
    print(f"{'clip':34} {'len s':>6} {'RMS dB':>7} {'peak dB':>7}  {'band':14} loop  bytes")
    for name, length, rms, peak, where, looping, size in report:
        total += size
        print(f"{name:34} {length:6.2f} {rms:7.1f} {peak:7.1f}  {where:14} {'yes' if looping else '   '} {size:7d}")
    print(f"{len(report)} clips, {total / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
