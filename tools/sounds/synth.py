"""Small signal toolkit for the sound generator: mono float signals at RATE, shaped in
the frequency domain (numpy only). A loop is built on a buffer of its exact length, so
FFT shaping and whole-number cycles make it wrap without a seam."""

import numpy as np

RATE = 22050


def seconds(n):
    return np.arange(int(round(n * RATE))) / RATE


def rng(name):
    import zlib
    return np.random.default_rng(zlib.crc32(name.encode()))


def shaped_noise(r, length, shape):
    """Periodic noise of `length` seconds whose amplitude spectrum is shape(freqs)."""
    n = int(round(length * RATE))
    f = np.fft.rfftfreq(n, 1 / RATE)
    spectrum = (r.normal(size=f.size) + 1j * r.normal(size=f.size)) * shape(np.maximum(f, 1e-3))
    spectrum[0] = 0
    return normalize(np.fft.irfft(spectrum, n))


def band(x, low, high, soft=0.15):
    """Band-pass by a smooth mask, circular (pad one-shots before calling)."""
    f = np.fft.rfftfreq(x.size, 1 / RATE)
    lo = 1 / (1 + np.exp(np.clip(-(f - low) / max(low * soft, 1), -60, 60)))
    hi = 1 / (1 + np.exp(np.clip((f - high) / max(high * soft, 1), -60, 60)))
    return np.fft.irfft(np.fft.rfft(x) * lo * hi, x.size)


def lowpass(x, cutoff):
    return band(x, 0.001, cutoff)


def pink(f):
    return 1 / np.sqrt(f)


def normalize(x, peak=1.0):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def periodic(length, cycles, phase=0.0):
    """A sine that fits `cycles` whole periods into a loop of `length` seconds."""
    t = seconds(length)
    return np.sin(2 * np.pi * cycles * t / length + phase)


def smooth_envelope(r, length, changes, depth):
    """A slow random swell that wraps: a few periodic sines of random phase."""
    env = np.zeros(int(round(length * RATE)))
    for k in range(1, changes + 1):
        env += periodic(length, k, r.uniform(0, 2 * np.pi)) / k
    env = env / (np.max(np.abs(env)) or 1)
    return 1 + depth * env


def fade(x, attack=0.005, release=0.03):
    """Raised-cosine edges, so a one-shot starts and ends at rest."""
    y = x.copy()
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    y[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    y[-r:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, r))
    return y


def decay(length, time_constant, attack=0.003):
    t = seconds(length)
    return np.exp(-t / time_constant) * np.minimum(1, t / attack)


def tone(length, freq, harmonics=(1.0,), vibrato=0.0, vibrato_rate=5.0):
    """A harmonic tone; freq may be a number or an array (a glide)."""
    t = seconds(length)
    f = np.broadcast_to(np.asarray(freq, dtype=float), t.shape)
    if vibrato:
        f = f * (1 + vibrato * np.sin(2 * np.pi * vibrato_rate * t))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    return sum(a * np.sin((k + 1) * phase) for k, a in enumerate(harmonics))


def pluck(r, length, freq, brightness=0.5):
    """Karplus-Strong string: a noise burst in a delay line that loses its highs."""
    n, period = int(length * RATE), max(2, int(RATE / freq))
    buf = list(r.uniform(-1, 1, period))
    out = np.empty(n)
    for i in range(n):
        k = i % period
        out[i] = buf[k]
        buf[k] = 0.996 * (brightness * buf[k] + (1 - brightness) * buf[(k + 1) % period])
    return out


def place(loop, event, at, wrap=True):
    """Adds event into loop starting at sample `at`; a loop takes the overflow at its start."""
    n = loop.size
    end = at + event.size
    if end <= n:
        loop[at:end] += event
    elif wrap:
        loop[at:] += event[:n - at]
        rest = event[n - at:]
        while rest.size:
            take = min(rest.size, n)
            loop[:take] += rest[:take]
            rest = rest[take:]
    else:
        loop[at:] += event[:n - at]
    return loop


def pad(x, seconds_after=0.3):
    return np.concatenate([x, np.zeros(int(seconds_after * RATE))])


def db(x):
    rms = np.sqrt(np.mean(x ** 2)) if x.size else 0
    return 20 * np.log10(rms) if rms > 0 else -120.0


def dominant_band(x):
    """The octave band holding the most energy, as 'low-high Hz'."""
    spectrum = np.abs(np.fft.rfft(x)) ** 2
    f = np.fft.rfftfreq(x.size, 1 / RATE)
    edges = [31, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 11025]
    energies = [spectrum[(f >= lo) & (f < hi)].sum() for lo, hi in zip(edges, edges[1:])]
    k = int(np.argmax(energies))
    return f"{edges[k]}-{edges[k + 1]} Hz"
