"""The recipes: one function per sound, each returning a mono float signal. Loops are
built at their exact length and wrap seamlessly; one-shots start and end at rest."""

import numpy as np

from synth import (RATE, band, decay, fade, lowpass, normalize, pad, periodic, pink, place, pluck, rng, seconds,
                   shaped_noise, smooth_envelope, tone)


def at(t):
    return int(round(t * RATE))


# ---- the ship's engines: pitch follows RPM, so the firing rate is heard rising --------------

def diesel(name, length, firing, thump, noise_band, interior):
    r = rng(name)
    n = at(length)
    out = np.zeros(n)
    beats = int(round(firing * length))
    cylinders = r.uniform(0.75, 1.0, 6)
    hit = tone(0.12, thump * np.linspace(1.25, 1.0, at(0.12)), (1, 0.5, 0.25)) * decay(0.12, 0.035)
    for k in range(beats):
        place(out, hit * cylinders[k % 6], at(k / firing))
    rattle = band(shaped_noise(r, length, pink), *noise_band) * (1 + 0.6 * periodic(length, beats))
    hum = tone(length, firing * 2, (1, 0.4, 0.2))
    out = normalize(out) + 0.35 * normalize(rattle) + 0.25 * hum
    if interior:
        out = lowpass(out, 420) + 0.15 * tone(length, 50, (1, 0.3))
    return out


def turbine(name, length, interior):
    r = rng(name)
    whine = tone(length, 440, (1, 0.3)) * (1 + 0.15 * periodic(length, 3)) + 0.5 * tone(length, 660.75, (1,))
    rush = band(shaped_noise(r, length, pink), 400, 4000)
    hum = tone(length, 55, (1, 0.5, 0.3))
    out = 0.8 * normalize(whine) + 0.5 * normalize(rush) + 0.12 * hum
    if interior:
        out = lowpass(out, 700) + 0.2 * tone(length, 110, (1,))
    return out


ENGINES = {
    "Tanker": lambda name, interior: diesel(name, 4, 9.5, 45, (150, 1500), interior),
    "Container": lambda name, interior: diesel(name, 4, 16, 70, (250, 2500), interior),
    "Cruise": lambda name, interior: turbine(name, 4, interior),
}


def horn(name, freq):
    length = 2.6
    body = tone(length, freq, (1, 0.8, 0.6, 0.45, 0.35, 0.25, 0.18, 0.12), vibrato=0.003, vibrato_rate=4)
    fifth = 0.5 * tone(length, freq * 1.498, (1, 0.6, 0.4, 0.25))
    t = seconds(length)
    envelope = np.minimum(1, t / 0.12) * np.minimum(1, (length - t) / 0.45)
    return fade(band(pad((body + fifth) * envelope, 0.05), 60, 3500))


# ---- the sea, the rain, the harbour -----------------------------------------------------

def sea(name, length, low, high, swells, depth, splash):
    r = rng(name)
    surf = band(shaped_noise(r, length, pink), low, high)
    env = np.clip(smooth_envelope(r, length, 3, depth) * (1 + 0.4 * periodic(length, swells)), 0.05, None)
    out = normalize(surf * env)
    if splash:
        for t in r.uniform(0, length, int(length * splash)):
            burst = band(pad(r.normal(size=at(0.25)) * decay(0.25, 0.06), 0.1), 800, 5000)
            place(out, 0.25 * burst, at(t))
    return out


def rain(name, length, interior):
    r = rng(name)
    hiss = band(shaped_noise(r, length, lambda f: np.ones_like(f)), 1500, 9000)
    out = 0.5 * normalize(hiss)
    drop = band(pad(r.normal(size=at(0.01)) * decay(0.01, 0.002), 0.02), 2000, 8000)
    for t in r.uniform(0, length, int(length * 180)):
        place(out, drop * r.uniform(0.2, 1), at(t))
    if interior:
        out = lowpass(out, 1600) + 0.3 * lowpass(shaped_noise(r, length, pink), 300)
    return out


def storm_rain(name, length):
    r = rng(name)
    out = rain(name + "Rain", length, False)
    rumble = lowpass(shaped_noise(r, length, pink), 160) * smooth_envelope(r, length, 2, 0.7)
    wind = band(shaped_noise(r, length, pink), 300, 1200) * smooth_envelope(r, length, 3, 0.6)
    return normalize(out) + 0.9 * normalize(rumble) + 0.35 * normalize(wind)


def industrial(name, length):
    r = rng(name)
    hum = tone(length, 50, (1, 0.6, 0.3, 0.2))
    machine = band(shaped_noise(r, length, pink), 120, 900) * (1 + 0.3 * periodic(length, 12))
    out = 0.3 * hum + 0.5 * normalize(machine)
    clank = band(pad(r.normal(size=at(0.3)) * decay(0.3, 0.05), 0.3), 600, 4000) \
        + tone(0.6, 1230, (1, 0.4)) * decay(0.6, 0.12) * 0.3
    for t in (0.7, 2.9, 3.4, 6.1):
        place(out, 0.6 * normalize(clank), at(t * length / 8))
    return out


def thunder_clap(name):
    r = rng(name)
    length = 4.5
    crack = band(r.normal(size=at(length)), 200, 6000) * decay(length, 0.08)
    rumble = lowpass(r.normal(size=at(length)), 180) * decay(length, 1.2, attack=0.25)
    rumble *= 1 + 0.5 * np.sin(2 * np.pi * 1.7 * seconds(length))
    return fade(normalize(0.5 * normalize(crack) + normalize(rumble)), 0.002, 0.4)


# ---- the country ambience: a distant town and an instrument of the place ---------------

COUNTRY_SCALES = {
    # (base Hz, scale steps in semitones, pluck brightness, notes in the loop)
    "France": (262, [0, 4, 7, 9, 12, 7, 4, 2], 0.5),
    "Italy": (294, [0, 0, 4, 4, 7, 7, 12, 12, 7, 7, 4, 4], 0.65),
    "Spain": (165, [0, 1, 4, 5, 7, 5, 4, 1], 0.45),
    "Greece": (220, [0, 2, 3, 5, 7, 5, 3, 2, 0, 7], 0.6),
    "Oriental": (196, [0, 1, 4, 5, 7, 8, 11, 12], 0.4),
}


def country(name, land, length=8):
    r = rng(name)
    base, steps, brightness = COUNTRY_SCALES[land]
    town = band(shaped_noise(r, length, pink), 200, 1200) * smooth_envelope(r, length, 3, 0.3)
    out = 0.5 * normalize(town)
    tune = np.zeros(at(length))
    gap = length / len(steps)
    for k, step in enumerate(steps):
        note = pluck(r, min(2.0, gap * 2), base * 2 ** (step / 12), brightness)
        place(tune, note * decay(note.size / RATE, 0.5), at(k * gap))
    if land == "France":
        tune = 0.6 * tune + 0.4 * normalize(lowpass(tone(length, 131, (1, 0.7, 0.5, 0.4)), 1200)) \
            * (0.5 + 0.5 * periodic(length, 2))
    return out + 0.6 * normalize(band(tune, 120, 3000))


# ---- the harbour's background -----------------------------------------------------------

def harbour_theme(name, length=16):
    """Soft chords over lapping water; 16 s, so it is streamed."""
    r = rng(name)
    chords = [(196, 247, 294), (165, 196, 247), (131, 165, 196), (147, 185, 220)]
    out = np.zeros(at(length))
    part = length / len(chords)
    for k, chord in enumerate(chords):
        t = seconds(part + 1.5)
        envelope = np.minimum(1, t / 0.8) * np.exp(-np.maximum(0, t - part) / 0.4)
        notes = sum(tone(part + 1.5, f, (1, 0.3, 0.1), vibrato=0.002, vibrato_rate=3 + i) for i, f in enumerate(chord))
        place(out, notes * envelope, at(k * part))
    water = sea(name + "Water", length, 250, 1800, 8, 0.5, 0)
    return normalize(out) * 0.6 + 0.4 * water


# ---- interface sounds ---------------------------------------------------------------------

def glide(start, end, length, harmonics=(1, 0.3, 0.1)):
    t = seconds(length)
    return fade(tone(length, np.geomspace(start, end, t.size), harmonics) * decay(length, length / 2.5), 0.004, 0.04)


def bell(freq, length, time_constant):
    partials = ((1, 1), (2.01, 0.5), (2.76, 0.35), (5.4, 0.2))
    return sum(a * tone(length, freq * m) * decay(length, time_constant / m ** 0.5) for m, a in partials)


def sequence(notes, length):
    out = np.zeros(at(length))
    for start, signal in notes:
        place(out, signal, at(start), wrap=False)
    return fade(out, 0.002, 0.05)


def tap(name):
    r = rng(name)
    click = tone(0.06, 2200, (1, 0.3)) * decay(0.06, 0.008) + 0.3 * band(r.normal(size=at(0.06)), 2000, 8000) * decay(
        0.06, 0.004)
    return fade(click, 0.001, 0.01)


def coins(name, count, length):
    r = rng(name)
    return sequence([(t, bell(r.uniform(2600, 4200), 0.5, 0.12)) for t in np.sort(r.uniform(0, length - 0.5, count))],
                    length)


def beeps(freqs, each, gap, harmonics=(1, 0.2)):
    length = len(freqs) * (each + gap) + 0.05
    return sequence([(k * (each + gap), fade(tone(each, f, harmonics), 0.004, 0.02)) for k, f in enumerate(freqs)],
                    length)


def fanfare(name):
    notes = [(0.0, 523), (0.14, 659), (0.28, 784), (0.42, 1047)]
    brass = (1, 0.7, 0.5, 0.35, 0.2)
    parts = [(t, fade(tone(0.5, f, brass) * decay(0.5, 0.35), 0.01, 0.1)) for t, f in notes]
    chord = sum(tone(1.6, f, brass) for f in (523, 659, 784)) * decay(1.6, 0.7, attack=0.03)
    parts.append((0.56, fade(chord, 0.01, 0.3)))
    return sequence(parts, 2.3)


# ---- knocks, creaks and splashes ---------------------------------------------------------

def creak(name):
    r = rng(name)
    length = r.uniform(0.8, 1.4)
    out = np.zeros(at(length))
    t, rate = 0.05, r.uniform(40, 70)
    while t < length - 0.1:
        pulse = band(pad(r.normal(size=at(0.004)), 0.02), 300, 2500)
        place(out, pulse * (0.6 + 0.4 * np.sin(np.pi * t / length)), at(t), wrap=False)
        rate *= r.uniform(0.99, 1.03)
        t += 1 / rate
    return fade(band(pad(out, 0.05), 250, 3000), 0.01, 0.1)


def impact(name, partials, length, thud):
    r = rng(name)
    ring = sum(a * tone(length, f) * decay(length, length / (2 + k)) for k, (f, a) in enumerate(partials))
    knock = lowpass(r.normal(size=at(length)), 400) * decay(length, 0.05) * thud
    return fade(normalize(ring) + normalize(knock) * thud, 0.001, 0.1)


def burst(name, length, low, high, time_constant, grains=0):
    r = rng(name)
    out = band(pad(r.normal(size=at(length)) * decay(length, time_constant), 0.2), low, high)
    for t in r.uniform(0, length * 0.7, grains):
        grain = band(pad(r.normal(size=at(0.03)) * decay(0.03, 0.008), 0.05), low, high)
        place(out, grain * 3, at(t), wrap=False)
    return fade(out, 0.002, 0.15)


def explosion(name):
    r = rng(name)
    length = 2.6
    boom = r.normal(size=at(length)) * decay(length, 0.5, attack=0.01)
    sweep = lowpass(boom, 2500) * decay(length, 0.15) + lowpass(boom, 250)
    return fade(normalize(sweep) + 0.5 * tone(length, 42) * decay(length, 0.6), 0.002, 0.3)


def metal_groan(name):
    r = rng(name)
    length = 2.2
    t = seconds(length)
    groan = tone(length, 95 + 35 * np.sin(np.pi * t / length), (1, 0.6, 0.5, 0.3, 0.3, 0.2)) * np.sin(
        np.pi * t / length) ** 2
    friction = band(r.normal(size=t.size), 500, 3000) * 0.2
    return fade(normalize(groan + friction), 0.02, 0.2)


def splash(name, length=1.0):
    return burst(name, length, 300, 6000, length / 4, grains=12)


def chain(name):
    r = rng(name)
    length = 2.8
    out = band(r.normal(size=at(length)), 800, 4000) * 0.08
    for k in range(int(length * 13)):
        clink = impact(name + str(k), [(r.uniform(1800, 2600), 1), (r.uniform(3500, 4800), 0.5)], 0.25, 0.3)
        place(out, clink * r.uniform(0.5, 1), at(k / 13), wrap=False)
    return fade(out, 0.01, 0.3)


def scrape_loop(name, length=3):
    r = rng(name)
    grind = band(shaped_noise(r, length, pink), 100, 1500)
    grit = 1 + 0.7 * np.abs(band(shaped_noise(r, length, pink), 8, 40))
    return normalize(grind * grit * smooth_envelope(r, length, 2, 0.3))


def alarm(name):
    return beeps([700, 950] * 4, 0.22, 0.03, harmonics=(1, 0.33, 0.2, 0.14))


def gull(name):
    r = rng(name)
    calls = r.integers(2, 5)
    parts = []
    for k in range(calls):
        length = r.uniform(0.25, 0.45)
        t = seconds(length)
        top = r.uniform(1500, 2100)
        freq = top * (1 - 0.35 * (t / length)) * (1 + 0.15 * np.sin(np.pi * t / length))
        cry = tone(length, freq, (1, 0.6, 0.3, 0.15)) * (1 + 0.4 * np.sin(2 * np.pi * 32 * t)) * np.sin(
            np.pi * t / length)
        parts.append((k * r.uniform(0.32, 0.5), band(cry, 700, 6000)))
    return sequence(parts, parts[-1][0] + 0.6)
