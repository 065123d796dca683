"""Deterministic PNG writing with only zlib and struct."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filtered(row, prev, bpp):
    """The row with whichever of the None/Sub/Up filters leaves the smallest residue."""
    sub = bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 0xFF for i in range(len(row)))
    up = bytes((row[i] - prev[i]) & 0xFF for i in range(len(row)))
    candidates = [(0, bytes(row)), (1, sub), (2, up)]

    def cost(item):
        return sum(b if b < 128 else 256 - b for b in item[1])

    kind, data = min(candidates, key=cost)
    return bytes([kind]) + data


def encode(rows, width, height, channels):
    """PNG bytes for rows of 8-bit RGB (3 channels) or RGBA (4 channels) pixels."""
    color_type = {3: 2, 4: 6}[channels]
    prev = bytes(width * channels)
    raw = bytearray()
    for row in rows:
        raw += _filtered(row, prev, channels)
        prev = row
    header = struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))
