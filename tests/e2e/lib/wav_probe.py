"""Reads what the game's sound recording holds (OpenAL Soft's wave writer, 16-bit) and
where each sound started (the game's "Sound NAME starts at T s of the recording" lines).
Pure python: loudness in dBFS and energy at given frequencies (Goertzel) over windows."""

import math
import re
import struct


def read_wav(path):
    data = open(path, "rb").read()
    assert data[:4] == b"RIFF" and data[8:12] == b"WAVE", "not a WAV file"
    pos, channels, rate, bits, samples = 12, 1, 0, 16, b""
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            _, channels, rate, _, _, bits = struct.unpack("<HHIIHH", body[:16])
        elif tag == b"data":
            samples = body
        pos += 8 + size + (size & 1)
    assert bits == 16, f"expected 16-bit samples, got {bits}"
    values = struct.unpack(f"<{len(samples) // 2}h", samples[:len(samples) // 2 * 2])
    mono = [sum(values[i:i + channels]) / (channels * 32768.0) for i in range(0, len(values) - channels + 1, channels)]
    return mono, rate


def starts(log_path):
    """[(clip, seconds)] in the order the game started them."""
    pattern = re.compile(r"Sound (\S+) starts at (-?[\d.]+) s of the recording")
    return [(m.group(1), float(m.group(2))) for m in map(pattern.search, open(log_path, errors="replace")) if m]


class Recording:
    def __init__(self, wav_path):
        self.samples, self.rate = read_wav(wav_path)
        self.length = len(self.samples) / self.rate

    def window(self, start, end):
        a, b = max(0, int(start * self.rate)), min(len(self.samples), int(end * self.rate))
        assert b - a > self.rate // 50, f"window {start:.2f}-{end:.2f} s lies outside the {self.length:.2f} s recording"
        return self.samples[a:b]

    def rms_db(self, start, end):
        x = self.window(start, end)
        rms = math.sqrt(sum(v * v for v in x) / len(x))
        return 20 * math.log10(rms) if rms > 0 else -120.0

    def peak(self, start=0, end=None):
        return max((abs(v) for v in self.window(start, self.length if end is None else end)), default=0)

    def energy_at(self, start, end, freq):
        """Power at one frequency (Goertzel), per sample."""
        x = self.window(start, end)
        k = 2 * math.cos(2 * math.pi * freq / self.rate)
        s1 = s2 = 0.0
        for v in x:
            s1, s2 = v + k * s1 - s2, s1
        return (s1 * s1 + s2 * s2 - k * s1 * s2) / len(x) ** 2

    def centroid(self, start, end, low, high, step):
        """The energy-weighted mean frequency between low and high."""
        freqs = list(range(low, high + 1, step))
        powers = [self.energy_at(start, end, f) for f in freqs]
        return sum(f * p for f, p in zip(freqs, powers)) / (sum(powers) or 1)
