#!/usr/bin/env python3
"""Draws every flag into assets/FlagsTextures (ship flags) and assets/FlagsSprites (interface)."""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the tool folder clean
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import png  # noqa: E402
from canvas import Canvas  # noqa: E402
from designs import DESIGNS  # noqa: E402

TEXTURE_SIZE = (256, 160)
SPRITE_SIZE = (192, 128)
CORNER_RADIUS = 12
BORDER_DARKEN = 0.72  # the 1 px rim keeps light flags readable on light panels
COVERAGE_GRID = 4


def draw(name, size):
    canvas = Canvas(size[0], size[1], "#FFFFFF")
    DESIGNS[name](canvas)
    return canvas.pixels()


def rounded_coverage(px, py, w, h, radius, inset):
    """How much of pixel (px, py) lies inside the rounded rectangle shrunk by `inset`."""
    inside, n = 0, COVERAGE_GRID
    for j in range(n):
        for i in range(n):
            x, y = px + (i + 0.5) / n, py + (j + 0.5) / n
            cx = min(max(x, inset + radius), w - inset - radius)
            cy = min(max(y, inset + radius), h - inset - radius)
            if x < inset or x > w - inset or y < inset or y > h - inset:
                continue
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                inside += 1
    return inside / (n * n)


def near_edge(px, py, w, h, margin):
    return px < margin or py < margin or px >= w - margin or py >= h - margin


def sprite_rows(rgb_rows, w, h):
    """RGBA rows: corners cut round, outermost pixel ring darkened."""
    out = []
    for py, row in enumerate(rgb_rows):
        rgba = bytearray(w * 4)
        for px in range(w):
            r, g, b = row[px * 3:px * 3 + 3]
            alpha, body = 1.0, 1.0
            if near_edge(px, py, w, h, CORNER_RADIUS + 1):
                alpha = rounded_coverage(px, py, w, h, CORNER_RADIUS, 0)
                body = rounded_coverage(px, py, w, h, CORNER_RADIUS - 1, 1)
            shade = body + (1 - body) * BORDER_DARKEN
            rgba[px * 4:px * 4 + 4] = bytes((round(r * shade), round(g * shade), round(b * shade),
                                             round(alpha * 255)))
        out.append(rgba)
    return out


def contact_sheet(pictures, size, path, columns=6, gap=8):
    """All pictures on a grey board, for looking them over."""
    w, h = size
    rows_count = (len(pictures) + columns - 1) // columns
    sheet_w, sheet_h = columns * (w + gap) + gap, rows_count * (h + gap) + gap
    sheet = [bytearray(b"\x80\x80\x80" * sheet_w) for _ in range(sheet_h)]
    for index, rows in enumerate(pictures):
        ox, oy = gap + (index % columns) * (w + gap), gap + (index // columns) * (h + gap)
        for y, row in enumerate(rows):
            sheet[oy + y][ox * 3:(ox + w) * 3] = row
    path.write_bytes(png.encode(sheet, sheet_w, sheet_h, 3))


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=pathlib.Path, default=root / "assets")
    parser.add_argument("--sheet", type=pathlib.Path, help="also write a contact sheet PNG here")
    parser.add_argument("--only", nargs="*", help="flag names to draw (default: all)")
    args = parser.parse_args()

    names = args.only or list(DESIGNS)
    textures_dir, sprites_dir = args.assets / "FlagsTextures", args.assets / "FlagsSprites"
    textures_dir.mkdir(parents=True, exist_ok=True)
    sprites_dir.mkdir(parents=True, exist_ok=True)
    textures = []
    for name in names:
        texture = draw(name, TEXTURE_SIZE)
        (textures_dir / f"{name}.png").write_bytes(png.encode(texture, *TEXTURE_SIZE, 3))
        sprite = sprite_rows(draw(name, SPRITE_SIZE), *SPRITE_SIZE)
        (sprites_dir / f"{name}.png").write_bytes(png.encode(sprite, *SPRITE_SIZE, 4))
        textures.append(texture)
    if args.sheet:
        contact_sheet(textures, TEXTURE_SIZE, args.sheet)


if __name__ == "__main__":
    main()
