// Point tests against the land polygons (closed rings of [x, z]).

export function insideLand(land, x, z) {
  let hit = false;
  for (const polygon of land) {
    for (const ring of polygon) {
      for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
        const [xi, zi] = ring[i], [xj, zj] = ring[j];
        if ((zi > z) !== (zj > z) && x < ((xj - xi) * (z - zi)) / (zj - zi) + xi) hit = !hit;
      }
    }
  }
  return hit;
}

export function distanceToCoast(land, x, z) {
  let best = Infinity;
  for (const polygon of land) {
    for (const ring of polygon) {
      for (let i = 0; i + 1 < ring.length; i++) {
        const [ax, az] = ring[i], [bx, bz] = ring[i + 1];
        const dx = bx - ax, dz = bz - az, len = dx * dx + dz * dz;
        const t = len ? Math.max(0, Math.min(1, ((x - ax) * dx + (z - az) * dz) / len)) : 0;
        best = Math.min(best, Math.hypot(ax + t * dx - x, az + t * dz - z));
      }
    }
  }
  return best;
}
