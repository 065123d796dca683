"""The radio voices: our own lines, spoken by espeak-ng and passed through a radio:
telephone band, a little drive, hiss, and a squelch burst before and after."""

import os
import subprocess
import tempfile
import wave

import numpy as np

from synth import RATE, band, decay, fade, normalize, pad, rng, seconds

LINES = {
    "RadioVoice_1": ("en+m3", "All stations, all stations. Harbour control. Keep the main channel clear for the ferry."),
    "RadioVoice_2": ("en-us+m1", "Pilot station to inbound tanker. You are cleared to enter. Proceed at slow speed."),
    "RadioVoice_3": ("en+f3", "Coast guard, coast guard. Strong winds expected tonight. Secure your cargo. Over."),
    "RadioVoice_4": ("en-gb+m5", "Tug two standing by at the north pier. Call when ready."),
    "RadioVoice_5": ("en+m7", "Vessel near the breakwater, you are too fast. Reduce speed, over."),
    "RadioVoice_6": ("en-us+f2", "Berth five is free. You may come alongside, captain."),
    "RadioVoice_7": ("en+m2", "Copy that. Fair winds and a safe passage. Out."),
    "AreaDocking_1": ("en+m3", "Harbour control. Your berth is ready. Follow the markers in."),
    "AreaDocking_2": ("en-us+f2", "Captain, the docking area is ahead. Watch your speed."),
    "AreaDocking_3": ("en-gb+m5", "Line her up with the quay and use the side thrusters."),
    "AreaDocking_4": ("en+m7", "Easy now. Keep her steady on the approach. Over."),
}


def speak(voice, text):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "voice.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "-a", "160", "-w", path, text], check=True,
                       capture_output=True)
        with wave.open(path) as w:
            rate, frames = w.getframerate(), w.readframes(w.getnframes())
    x = np.frombuffer(frames, dtype="<i2").astype(float) / 32768
    if rate != RATE:
        x = np.interp(np.arange(0, x.size, rate / RATE), np.arange(x.size), x)
    return x


def squelch(r, length):
    return band(pad(r.normal(size=int(length * RATE)) * decay(length, length / 3, attack=0.002), 0.05), 800, 5000)


def radio(name):
    voice, text = LINES[name]
    r = rng(name)
    speech = band(pad(speak(voice, text), 0.2), 300, 3000)
    speech = np.tanh(2.5 * normalize(speech)) / np.tanh(2.5)
    head, tail = squelch(r, 0.09), squelch(r, 0.16)
    out = np.concatenate([head * 0.5, np.zeros(int(0.05 * RATE)), speech, tail * 0.6])
    hiss = band(r.normal(size=out.size), 500, 6000) * 0.03
    return fade(out + hiss, 0.003, 0.05)
