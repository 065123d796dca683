"""The drawn coast around one place: the land polygons of assets/WorldMap/land.json rasterised at
one unit a cell, so buildings go on the land the player sees rather than on the coarse land mask."""
import math


class Coast:
    def __init__(self, polygons, cx, cz, half=260):
        self.x0, self.z0, self.n = math.floor(cx - half), math.floor(cz - half), 2 * half
        z_lo, z_hi = self.z0, self.z0 + self.n
        edges = []
        for poly in polygons:
            for ring in [poly["outer"]] + poly.get("holes", []):
                pts = list(zip(ring[0::2], ring[1::2]))
                for (ax, az), (bx, bz) in zip(pts, pts[1:] + pts[:1]):
                    if max(az, bz) >= z_lo and min(az, bz) <= z_hi and az != bz:
                        edges.append((ax, az, bx, bz))
        self.rows = [self._scan(edges, self.z0 + r + 0.5) for r in range(self.n)]

    def _scan(self, edges, z):
        """Even-odd fill of one row of cell centres."""
        xs = sorted(ax + (z - az) * (bx - ax) / (bz - az)
                    for ax, az, bx, bz in edges if (az <= z) != (bz <= z))
        row = bytearray(self.n)
        for a, b in zip(xs[0::2], xs[1::2]):
            c0 = max(0, math.ceil(a - self.x0 - 0.5))
            c1 = min(self.n - 1, math.floor(b - self.x0 - 0.5))
            for c in range(c0, c1 + 1):
                row[c] = 1
        return row

    def is_land(self, x, z):
        c, r = int(math.floor(x - self.x0)), int(math.floor(z - self.z0))
        return 0 <= c < self.n and 0 <= r < self.n and self.rows[r][c] == 1
