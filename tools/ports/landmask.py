"""The sea map's land raster (assets/WorldMap/landmask.png), read without extra packages."""
import math
import struct
import zlib

CELL = 20.0
MIN_X, MAX_Z = -20000.0, 10000.0


class LandMask:
    def __init__(self, path):
        data = open(path, "rb").read()
        assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is no PNG"
        pos, idat = 8, b""
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour = struct.unpack(">IIBB", body[:10])
                assert depth == 8 and colour == 0, "expected 8-bit grey"
            elif kind == b"IDAT":
                idat += body
            pos += 12 + length
        raw = zlib.decompress(idat)
        w = self.width
        rows, prev = [], bytearray(w)
        for r in range(self.height):
            f = raw[r * (w + 1)]
            line = bytearray(raw[r * (w + 1) + 1:(r + 1) * (w + 1)])
            if f == 1:
                for i in range(1, w):
                    line[i] = (line[i] + line[i - 1]) & 255
            elif f == 2:
                for i in range(w):
                    line[i] = (line[i] + prev[i]) & 255
            elif f == 3:
                for i in range(w):
                    left = line[i - 1] if i else 0
                    line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
            elif f == 4:
                for i in range(w):
                    a = line[i - 1] if i else 0
                    b, c = prev[i], prev[i - 1] if i else 0
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                    line[i] = (line[i] + pred) & 255
            rows.append(bytes(line))
            prev = line
        self.rows = rows

    def land_cell(self, col, row):
        if col < 0 or row < 0 or col >= self.width or row >= self.height:
            return False
        return self.rows[row][col] >= 128

    def cell(self, x, z):
        return int(math.floor((x - MIN_X) / CELL)), int(math.floor((MAX_Z - z) / CELL))

    def is_land(self, x, z):
        return self.land_cell(*self.cell(x, z))

    def distance_to_land(self, x, z, radius):
        """Distance from the point to the nearest land cell's edge, capped at radius."""
        col, row = self.cell(x, z)
        reach = int(radius / CELL) + 1
        best = radius
        for dr in range(-reach, reach + 1):
            for dc in range(-reach, reach + 1):
                if not self.land_cell(col + dc, row + dr):
                    continue
                x0 = MIN_X + (col + dc) * CELL
                z1 = MAX_Z - (row + dr) * CELL
                dx = max(x0 - x, 0, x - (x0 + CELL))
                dz = max((z1 - CELL) - z, 0, z - z1)
                best = min(best, math.hypot(dx, dz))
        return best
