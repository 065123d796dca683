"""A tiny supersampled RGB raster: polygons filled by scanline, box-filtered down."""

import math

SUPERSAMPLE = 4


def hex_rgb(text):
    text = text.lstrip("#")
    return bytes(int(text[i:i + 2], 16) for i in (0, 2, 4))


def _spans(contours, y):
    """Pixel spans [a, b) whose centres lie inside the contours at row centre y (even-odd)."""
    xs = []
    for pts in contours:
        n = len(pts)
        for i in range(n):
            x0, y0 = pts[i]
            x1, y1 = pts[(i + 1) % n]
            if (y0 <= y < y1) or (y1 <= y < y0):
                xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    xs.sort()
    return [(math.ceil(xs[i] - 0.5), math.ceil(xs[i + 1] - 0.5)) for i in range(0, len(xs) - 1, 2)]


def _intersect(spans, clips):
    out = []
    for a, b in spans:
        for c, d in clips:
            lo, hi = max(a, c), min(b, d)
            if lo < hi:
                out.append((lo, hi))
    return out


class Canvas:
    """Drawing surface in final-pixel units; everything is rasterised SUPERSAMPLE times finer."""

    def __init__(self, width, height, background):
        self.w, self.h = width, height
        self._sw, self._sh = width * SUPERSAMPLE, height * SUPERSAMPLE
        self._rows = [bytearray(hex_rgb(background) * self._sw) for _ in range(self._sh)]

    def polygon(self, contours, color, clip=None):
        """Fills one or more contours (even-odd), optionally only where `clip` contours cover."""
        s = SUPERSAMPLE
        scaled = [[(x * s, y * s) for x, y in pts] for pts in contours]
        clip_scaled = [[(x * s, y * s) for x, y in pts] for pts in clip] if clip else None
        ys = [y for pts in scaled for _, y in pts]
        rgb = hex_rgb(color)
        for row in range(max(0, math.floor(min(ys))), min(self._sh, math.ceil(max(ys)) + 1)):
            yc = row + 0.5
            spans = _spans(scaled, yc)
            if clip_scaled:
                spans = _intersect(spans, _spans(clip_scaled, yc))
            line = self._rows[row]
            for a, b in spans:
                a, b = max(a, 0), min(b, self._sw)
                if a < b:
                    line[a * 3:b * 3] = rgb * (b - a)

    def rect(self, x0, y0, x1, y1, color, clip=None):
        self.polygon([rect_points(x0, y0, x1, y1)], color, clip)

    def rect_frac(self, fx0, fy0, fx1, fy1, color):
        """A rectangle given in fractions of the width and height."""
        self.rect(fx0 * self.w, fy0 * self.h, fx1 * self.w, fy1 * self.h, color)

    def disc(self, cx, cy, r, color, clip=None):
        self.polygon([circle_points(cx, cy, r)], color, clip)

    def pixels(self):
        """The box-filtered picture: rows of RGB bytes at the final size."""
        s, n = SUPERSAMPLE, SUPERSAMPLE * SUPERSAMPLE
        out = []
        for y in range(self.h):
            block = self._rows[y * s:(y + 1) * s]
            col = [sum(v) for v in zip(*block)]
            row = bytearray(self.w * 3)
            for c in range(3):
                parts = [col[c + 3 * k::3 * s] for k in range(s)]
                row[c::3] = bytes((sum(v) + n // 2) // n for v in zip(*parts))
            out.append(row)
        return out


def rect_points(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def circle_points(cx, cy, r, segments=96):
    return [(cx + r * math.cos(2 * math.pi * i / segments), cy + r * math.sin(2 * math.pi * i / segments))
            for i in range(segments)]


def arc_points(cx, cy, r_in, r_out, a0, a1, segments=48):
    """A thick arc between angles a0 and a1 (degrees, y down)."""
    angles = [math.radians(a0 + (a1 - a0) * i / segments) for i in range(segments + 1)]
    outer = [(cx + r_out * math.cos(a), cy + r_out * math.sin(a)) for a in angles]
    inner = [(cx + r_in * math.cos(a), cy + r_in * math.sin(a)) for a in reversed(angles)]
    return outer + inner


def star_points(cx, cy, r, points=5, inner_ratio=0.382, rotation=-90.0):
    """A star with one tip at `rotation` degrees (y down, so -90 points up)."""
    pts = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner_ratio
        a = math.radians(rotation + 180.0 * i / points)
        pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return pts


def strip_points(x0, y0, x1, y1, half_width, side=0):
    """A band along the segment; side=0 centred on it, +1/-1 only on one side of it."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    lo, hi = (-half_width, half_width) if side == 0 else sorted((0.0, 2 * half_width * side))
    return [(x0 + nx * lo, y0 + ny * lo), (x1 + nx * lo, y1 + ny * lo),
            (x1 + nx * hi, y1 + ny * hi), (x0 + nx * hi, y0 + ny * hi)]


def rotated_rect(cx, cy, length, thickness, angle_deg):
    a = math.radians(angle_deg)
    ux, uy = math.cos(a) * length / 2, math.sin(a) * length / 2
    vx, vy = -math.sin(a) * thickness / 2, math.cos(a) * thickness / 2
    return [(cx - ux - vx, cy - uy - vy), (cx + ux - vx, cy + uy - vy),
            (cx + ux + vx, cy + uy + vy), (cx - ux + vx, cy - uy + vy)]


def shield_points(cx, top, w, h, segments=16):
    """A heater shield: straight top and sides, rounded down to a point."""
    half, mid = w / 2, top + h * 0.5
    right = [(cx + half * math.cos(t), mid + (h * 0.5) * math.sin(t))
             for t in (math.pi / 2 * i / segments for i in range(segments + 1))]
    left = [(2 * cx - x, y) for x, y in reversed(right)]
    return [(cx - half, top), (cx + half, top)] + right + left[1:]
