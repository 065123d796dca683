"""Every flag the game offers, drawn onto a Canvas that fills the whole picture."""

import math

from canvas import (arc_points, circle_points, rotated_rect, shield_points, star_points,
                    strip_points)

WHITE = "#FFFFFF"
BLACK = "#000000"

# Our own palette for the house flag.
NAVY, GOLD, TEAL = "#0B1E33", "#F2B134", "#0E7C86"


def horizontal(c, colors, weights=None):
    weights = weights or [1] * len(colors)
    total, y = sum(weights), 0
    for color, weight in zip(colors, weights):
        c.rect_frac(0, y / total, 1, (y + weight) / total, color)
        y += weight


def vertical(c, colors):
    for i, color in enumerate(colors):
        c.rect_frac(i / len(colors), 0, (i + 1) / len(colors), 1, color)


def nordic_cross(c, units_x, units_y, crosses):
    """Crosses given outermost first as (colour, start along x, start along y, width), in flag units."""
    sx, sy = c.w / sum(units_x), c.h / sum(units_y)
    for color, x, y, width in crosses:
        c.rect(x * sx, 0, (x + width) * sx, c.h, color)
        c.rect(0, y * sy, c.w, (y + width) * sy, color)


# --- the house flag ---------------------------------------------------------------------------

def tarvik(c):
    h = c.h
    c.rect_frac(0, 0, 1, 1, NAVY)
    for top, bottom, phase in ((0.66, 0.78, 0.0), (0.84, 0.88, 1.3)):
        c.polygon([wave_band(c.w, top * h, bottom * h, 0.025 * h, phase)], TEAL)
    anchor(c, c.w / 2, 0.47 * h, 1.1 * h)


def wave_band(width, top, bottom, amplitude, phase, samples=64):
    xs = [width * i / samples for i in range(samples + 1)]
    wave = [amplitude * math.sin(2 * math.pi * 2 * x / width + phase) for x in xs]
    return [(-1, top)] + [(x, top + w) for x, w in zip(xs, wave)] + [(width + 1, top)] + \
        [(width + 1, bottom)] + [(x, bottom + w) for x, w in reversed(list(zip(xs, wave)))] + [(-1, bottom)]


def anchor(c, cx, cy, s):
    c.disc(cx, cy - 0.30 * s, 0.07 * s, GOLD)
    c.disc(cx, cy - 0.30 * s, 0.038 * s, NAVY)
    c.rect(cx - 0.14 * s, cy - 0.205 * s, cx + 0.14 * s, cy - 0.165 * s, GOLD)
    c.rect(cx - 0.026 * s, cy - 0.24 * s, cx + 0.026 * s, cy + 0.27 * s, GOLD)
    r_in, r_out = 0.245 * s, 0.29 * s
    c.polygon([arc_points(cx, cy - 0.01 * s, r_in, r_out, 12, 168)], GOLD)
    for end in (12, 168):
        a = math.radians(end)
        radial = (math.cos(a), math.sin(a))
        upward = (math.sin(a), -math.cos(a)) if end < 90 else (-math.sin(a), math.cos(a))
        r_mid = (r_in + r_out) / 2
        mx, my = cx + r_mid * radial[0], cy - 0.01 * s + r_mid * radial[1]
        spread = 0.06 * s
        c.polygon([[(mx - radial[0] * spread, my - radial[1] * spread),
                    (mx + radial[0] * spread, my + radial[1] * spread),
                    (mx + upward[0] * 0.085 * s, my + upward[1] * 0.085 * s)]], GOLD)


# --- stripes ----------------------------------------------------------------------------------

def austria(c): horizontal(c, ["#C8102E", WHITE, "#C8102E"])
def belgium(c): vertical(c, [BLACK, "#FDDA24", "#EF3340"])
def bulgaria(c): horizontal(c, [WHITE, "#00966E", "#D62612"])
def germany(c): horizontal(c, [BLACK, "#DD0000", "#FFCE00"])
def hungary(c): horizontal(c, ["#CE2939", WHITE, "#477050"])
def ireland(c): vertical(c, ["#169B62", WHITE, "#FF883E"])
def lithuania(c): horizontal(c, ["#FDB913", "#006A44", "#C1272D"])
def poland(c): horizontal(c, [WHITE, "#DC143C"])
def romania(c): vertical(c, ["#002B7F", "#FCD116", "#CE1126"])
def russia(c): horizontal(c, [WHITE, "#0039A6", "#D52B1E"])
def ukraine(c): horizontal(c, ["#0057B7", "#FFD700"])


def czech(c):
    horizontal(c, [WHITE, "#D7141A"])
    c.polygon([[(0, 0), (c.w / 2, c.h / 2), (0, c.h)]], "#11457E")


def greece(c):
    blue = "#0D5EAF"
    horizontal(c, [blue if i % 2 == 0 else WHITE for i in range(9)])
    cw, ch = c.w * 10 / 27, c.h * 5 / 9
    c.rect(0, 0, cw, ch, blue)
    c.rect(0, ch * 2 / 5, cw, ch * 3 / 5, WHITE)
    c.rect(cw * 2 / 5, 0, cw * 3 / 5, ch, WHITE)


# --- Nordic crosses ---------------------------------------------------------------------------

def denmark(c):
    c.rect_frac(0, 0, 1, 1, "#C8102E")
    nordic_cross(c, [12, 4, 21], [12, 4, 12], [(WHITE, 12, 12, 4)])


def finland(c):
    c.rect_frac(0, 0, 1, 1, WHITE)
    nordic_cross(c, [5, 3, 10], [4, 3, 4], [("#002F6C", 5, 4, 3)])


def iceland(c):
    c.rect_frac(0, 0, 1, 1, "#02529C")
    nordic_cross(c, [7, 4, 14], [7, 4, 7], [(WHITE, 7, 7, 4), ("#DC1E35", 8, 8, 2)])


def norway(c):
    c.rect_frac(0, 0, 1, 1, "#BA0C2F")
    nordic_cross(c, [6, 4, 12], [6, 4, 6], [(WHITE, 6, 6, 4), ("#00205B", 7, 7, 2)])


# --- tricolours with a coat of arms -------------------------------------------------------------

def serbia(c):
    horizontal(c, ["#C6363C", "#0C4076", WHITE])
    s, cx = c.h, c.w * 0.36
    crown = [(cx - 0.11 * s, 0.30 * s), (cx - 0.12 * s, 0.20 * s), (cx - 0.06 * s, 0.25 * s), (cx, 0.17 * s),
             (cx + 0.06 * s, 0.25 * s), (cx + 0.12 * s, 0.20 * s), (cx + 0.11 * s, 0.30 * s)]
    c.polygon([crown], "#D4AF37")
    c.polygon([shield_points(cx, 0.30 * s, 0.27 * s, 0.46 * s)], "#D4AF37")
    inner = shield_points(cx, 0.315 * s, 0.24 * s, 0.43 * s)
    c.polygon([inner], "#C6363C")
    c.rect(cx - 0.025 * s, 0.3 * s, cx + 0.025 * s, 0.8 * s, WHITE, clip=[inner])
    c.rect(cx - 0.2 * s, 0.47 * s, cx + 0.2 * s, 0.52 * s, WHITE, clip=[inner])


def slovakia(c):
    red, blue = "#EE1C25", "#0B4EA2"
    horizontal(c, [WHITE, blue, red])
    s, cx = c.h, c.w * 0.33
    c.polygon([shield_points(cx, 0.22 * s, 0.40 * s, 0.58 * s)], WHITE)
    inner = shield_points(cx, 0.24 * s, 0.36 * s, 0.54 * s)
    c.polygon([inner], red)
    hills = [circle_points(cx + dx * s, 0.78 * s + dy * s, 0.11 * s) for dx, dy in ((-0.12, 0.02), (0.12, 0.02))]
    for hill in hills + [circle_points(cx, 0.72 * s, 0.11 * s)]:
        c.polygon([hill], blue, clip=[inner])
    c.rect(cx - 0.022 * s, 0.30 * s, cx + 0.022 * s, 0.66 * s, WHITE)
    c.rect(cx - 0.08 * s, 0.36 * s, cx + 0.08 * s, 0.40 * s, WHITE)
    c.rect(cx - 0.11 * s, 0.46 * s, cx + 0.11 * s, 0.50 * s, WHITE)


def slovenia(c):
    red, blue = "#ED1C24", "#005DA4"
    horizontal(c, [WHITE, blue, red])
    s, cx = c.h, c.w * 0.27
    c.polygon([shield_points(cx, 0.17 * s, 0.24 * s, 0.34 * s)], red)
    inner = shield_points(cx, 0.185 * s, 0.21 * s, 0.31 * s)
    c.polygon([inner], blue)
    peaks = [(cx - 0.12 * s, 0.50 * s), (cx - 0.06 * s, 0.37 * s), (cx - 0.03 * s, 0.40 * s), (cx, 0.31 * s),
             (cx + 0.03 * s, 0.40 * s), (cx + 0.06 * s, 0.37 * s), (cx + 0.12 * s, 0.50 * s),
             (cx + 0.12 * s, 0.60 * s), (cx - 0.12 * s, 0.60 * s)]
    c.polygon([peaks], WHITE, clip=[inner])
    for y in (0.43, 0.46):
        c.polygon([wave_line(cx, y * s, 0.1 * s, 0.006 * s)], blue, clip=[inner])
    for dx, y in ((-0.05, 0.225), (0.05, 0.225), (0.0, 0.26)):
        c.polygon([star_points(cx + dx * s, y * s, 0.022 * s, 6, 0.5)], "#FFDD00")


def wave_line(cx, y, half_width, thickness, samples=24):
    xs = [cx - half_width + 2 * half_width * i / samples for i in range(samples + 1)]
    top = [(x, y + thickness * math.sin((x - cx) / half_width * 3 * math.pi)) for x in xs]
    return top + [(x, yy + thickness * 1.6) for x, yy in reversed(top)]


def spain(c):
    red, yellow = "#AA151B", "#F1BF00"
    horizontal(c, [red, yellow, red], [1, 2, 1])
    s, cx = c.h, c.w / 3
    for dx in (-0.15, 0.15):
        c.rect(cx + (dx - 0.02) * s, 0.36 * s, cx + (dx + 0.02) * s, 0.68 * s, "#E8E8E8")
        c.rect(cx + (dx - 0.03) * s, 0.34 * s, cx + (dx + 0.03) * s, 0.37 * s, "#8C8C8C")
        c.rect(cx + (dx - 0.03) * s, 0.67 * s, cx + (dx + 0.03) * s, 0.70 * s, "#8C8C8C")
    crown = [(cx - 0.08 * s, 0.33 * s), (cx - 0.09 * s, 0.26 * s), (cx - 0.04 * s, 0.29 * s), (cx, 0.24 * s),
             (cx + 0.04 * s, 0.29 * s), (cx + 0.09 * s, 0.26 * s), (cx + 0.08 * s, 0.33 * s)]
    c.polygon([crown], "#C8962E")
    outer = shield_points(cx, 0.33 * s, 0.22 * s, 0.40 * s)
    c.polygon([outer], "#C8962E")
    inner = shield_points(cx, 0.345 * s, 0.19 * s, 0.37 * s)
    top, mid, bottom = 0.345 * s, 0.50 * s, 0.75 * s
    for x0, y0, x1, y1, color in ((cx - 0.1 * s, top, cx, mid, red), (cx, top, cx + 0.1 * s, mid, "#F4F4F4"),
                                  (cx - 0.1 * s, mid, cx, bottom, yellow), (cx, mid, cx + 0.1 * s, bottom, red)):
        c.rect(x0, y0, x1, y1, color, clip=[inner])
    for i in range(4):
        x = cx - 0.085 * s + i * 0.024 * s
        c.rect(x, mid, x + 0.012 * s, bottom, red, clip=[inner])
    c.rect(cx - 0.04 * s, 0.38 * s, cx - 0.02 * s, 0.45 * s, yellow)
    c.disc(cx, 0.50 * s, 0.03 * s, "#0039A6")


# --- the rest of the world ----------------------------------------------------------------------

def united_kingdom(c):
    blue, red = "#012169", "#C8102E"
    sx, sy = c.w / 60, c.h / 30

    def to_px(pts):
        return [(x * sx, y * sy) for x, y in pts]

    c.rect_frac(0, 0, 1, 1, blue)
    for x0, y0, x1, y1 in ((-10, -5, 70, 35), (-10, 35, 70, -5)):
        c.polygon([to_px(strip_points(x0, y0, x1, y1, 3))], WHITE)
    # The red saltire is counterchanged: every arm hugs the same turning side of its diagonal.
    for end in ((-10, -5), (70, -5), (70, 35), (-10, 35)):
        c.polygon([to_px(strip_points(30, 15, end[0], end[1], 1, side=-1))], red)
    c.rect(25 * sx, 0, 35 * sx, c.h, WHITE)
    c.rect(0, 10 * sy, c.w, 20 * sy, WHITE)
    c.rect(27 * sx, 0, 33 * sx, c.h, red)
    c.rect(0, 12 * sy, c.w, 18 * sy, red)


def usa(c):
    red, blue = "#B22234", "#3C3B6E"
    horizontal(c, [red if i % 2 == 0 else WHITE for i in range(13)])
    cw, ch = c.w * 0.4, c.h * 7 / 13
    c.rect(0, 0, cw, ch, blue)
    r = 0.0308 * c.h
    for row in range(9):
        for col in range(row % 2, 11, 2):
            c.polygon([star_points(cw * (col + 1) / 12, ch * (row + 1) / 10, r)], WHITE)


def japan(c):
    c.rect_frac(0, 0, 1, 1, WHITE)
    c.disc(c.w / 2, c.h / 2, c.h * 0.3, "#BC002D")


def south_koreea(c):
    red, blue = "#CD2E3A", "#0047A0"
    c.rect_frac(0, 0, 1, 1, WHITE)
    cx, cy, r = c.w / 2, c.h / 2, c.h / 4
    diag = math.degrees(math.atan2(c.h, c.w))
    ux, uy = math.cos(math.radians(diag)), math.sin(math.radians(diag))
    c.disc(cx, cy, r, red)
    c.polygon([arc_points(cx, cy, 0, r, diag, diag + 180)], blue)
    c.disc(cx - ux * r / 2, cy - uy * r / 2, r / 2, red)
    c.disc(cx + ux * r / 2, cy + uy * r / 2, r / 2, blue)
    # Trigrams from the hoist top clockwise; True is an unbroken bar, innermost bar first.
    for angle, bars in ((180 + diag, (True, True, True)), (-diag, (False, True, False)),
                        (diag, (False, False, False)), (180 - diag, (True, False, True))):
        trigram(c, cx, cy, angle, bars)


def trigram(c, cx, cy, angle, bars):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    length, thick = c.h / 4, c.h / 24
    for i, whole in enumerate(bars):
        d = c.h * (0.33 + i * 0.0625)
        bx, by = cx + ux * d, cy + uy * d
        if whole:
            c.polygon([rotated_rect(bx, by, length, thick, angle + 90)], BLACK)
            continue
        piece = (length - thick / 2) / 2
        offset = (length - piece) / 2
        for side in (-1, 1):
            px, py = bx - uy * offset * side, by + ux * offset * side
            c.polygon([rotated_rect(px, py, piece, thick, angle + 90)], BLACK)


def brazil(c):
    green, yellow, blue = "#009739", "#FEDD00", "#012169"
    c.rect_frac(0, 0, 1, 1, green)
    mx, my = c.w * 1.7 / 20, c.h * 1.7 / 14
    c.polygon([[(mx, c.h / 2), (c.w / 2, my), (c.w - mx, c.h / 2), (c.w / 2, c.h - my)]], yellow)
    cx, cy, r = c.w / 2, c.h / 2, c.h * 0.25
    globe = circle_points(cx, cy, r)
    c.polygon([globe], blue)
    c.polygon([circle_points(cx + 0.4 * r, cy + 2.2 * r, 2.25 * r, 192),
               circle_points(cx + 0.4 * r, cy + 2.2 * r, 2.07 * r, 192)], WHITE, clip=[globe])
    for dx, dy in ((-0.3, 0.45), (0.05, 0.6), (0.35, 0.42), (-0.55, 0.2), (0.6, 0.15), (0.0, 0.3),
                   (0.2, 0.75), (-0.2, 0.72), (0.45, -0.35)):
        c.polygon([star_points(cx + dx * r, cy + dy * r, 0.05 * r)], WHITE)


def philippines(c):
    blue, red, yellow = "#0038A8", "#CE1126", "#FCD116"
    horizontal(c, [blue, red])
    apex = c.h * math.sqrt(3) / 2
    c.polygon([[(0, 0), (apex, c.h / 2), (0, c.h)]], WHITE)
    sx, sy = apex / 3, c.h / 2
    for i in range(8):
        a = math.radians(i * 45)
        c.polygon([[(sx + math.cos(a - 0.2) * 0.05 * c.h, sy + math.sin(a - 0.2) * 0.05 * c.h),
                    (sx + math.cos(a) * 0.16 * c.h, sy + math.sin(a) * 0.16 * c.h),
                    (sx + math.cos(a + 0.2) * 0.05 * c.h, sy + math.sin(a + 0.2) * 0.05 * c.h)]], yellow)
    c.disc(sx, sy, 0.075 * c.h, yellow)
    for x, y in ((0.09 * c.h, 0.1 * c.h), (0.09 * c.h, 0.9 * c.h), (apex - 0.13 * c.h, c.h / 2)):
        c.polygon([star_points(x, y, 0.05 * c.h)], yellow)


def india(c):
    navy = "#000080"
    horizontal(c, ["#FF9933", WHITE, "#138808"])
    cx, cy, r = c.w / 2, c.h / 2, c.h * 0.15
    c.polygon([circle_points(cx, cy, r), circle_points(cx, cy, r * 0.87)], navy)
    for i in range(24):
        a = 2 * math.pi * i / 24
        tip = (cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9)
        side = (-math.sin(a) * r * 0.05, math.cos(a) * r * 0.05)
        mid = (cx + math.cos(a) * r * 0.35, cy + math.sin(a) * r * 0.35)
        c.polygon([[(cx, cy), (mid[0] + side[0], mid[1] + side[1]), tip,
                    (mid[0] - side[0], mid[1] - side[1])]], navy)
    c.disc(cx, cy, r * 0.18, navy)


def turkey(c):
    red = "#E30A17"
    c.rect_frac(0, 0, 1, 1, red)
    g = c.h
    ox = g / 2
    c.disc(ox, g / 2, g / 4, WHITE)
    ix = ox + g / 16
    c.disc(ix, g / 2, g / 5, red)
    star_x = ix + g / 5 + g / 8 + g / 30
    c.polygon([star_points(star_x, g / 2, g / 8, rotation=180)], WHITE)


DESIGNS = {
    "Tarvik": tarvik, "Austria": austria, "Belgium": belgium, "Bulgaria": bulgaria, "Czech": czech,
    "Denmark": denmark, "Finland": finland, "Germany": germany, "Greece": greece, "Hungary": hungary,
    "Iceland": iceland, "Ireland": ireland, "Lithuania": lithuania, "Norway": norway, "Poland": poland,
    "Romania": romania, "Serbia": serbia, "Slovakia": slovakia, "Slovenia": slovenia, "Spain": spain,
    "Ukraine": ukraine, "UnitedKingdom": united_kingdom, "Brazil": brazil, "Philippines": philippines,
    "India": india, "Japan": japan, "Russia": russia, "SouthKoreea": south_koreea, "Turkey": turkey,
    "USA": usa,
}
