// Small planar helpers on rings given as [[x, z], ...] (closed or open).

export function signedArea(ring) {
  let a = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    a += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
  }
  return a / 2;
}

export function openRing(ring) {
  const n = ring.length;
  if (n > 1 && ring[0][0] === ring[n - 1][0] && ring[0][1] === ring[n - 1][1]) return ring.slice(0, n - 1);
  return ring;
}

function segmentDistanceSq(p, a, b) {
  const dx = b[0] - a[0];
  const dz = b[1] - a[1];
  const len = dx * dx + dz * dz;
  let t = len > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dz) / len : 0;
  t = Math.max(0, Math.min(1, t));
  const ex = a[0] + t * dx - p[0];
  const ez = a[1] + t * dz - p[1];
  return ex * ex + ez * ez;
}

// Douglas-Peucker on an open path; both ends are kept.
export function simplifyPath(pts, tolerance) {
  if (pts.length < 3) return pts.slice();
  const keep = new Uint8Array(pts.length);
  keep[0] = keep[pts.length - 1] = 1;
  const tolSq = tolerance * tolerance;
  const stack = [[0, pts.length - 1]];
  while (stack.length) {
    const [s, e] = stack.pop();
    let idx = -1;
    let max = tolSq;
    for (let i = s + 1; i < e; i++) {
      const d = segmentDistanceSq(pts[i], pts[s], pts[e]);
      if (d > max) { max = d; idx = i; }
    }
    if (idx >= 0) {
      keep[idx] = 1;
      stack.push([s, idx], [idx, e]);
    }
  }
  return pts.filter((_, i) => keep[i]);
}

// A closed ring is split at its first point and the point farthest from it (open result).
export function simplifyRing(ring, tolerance) {
  const pts = openRing(ring);
  if (pts.length < 4) return pts;
  let far = 0;
  let best = -1;
  for (let i = 1; i < pts.length; i++) {
    const d = (pts[i][0] - pts[0][0]) ** 2 + (pts[i][1] - pts[0][1]) ** 2;
    if (d > best) { best = d; far = i; }
  }
  const head = simplifyPath(pts.slice(0, far + 1), tolerance);
  const tail = simplifyPath(pts.slice(far).concat([pts[0]]), tolerance);
  return head.concat(tail.slice(1, -1));
}

export function ringBounds(ring) {
  let minX = Infinity, minZ = Infinity, maxX = -Infinity, maxZ = -Infinity;
  for (const [x, z] of ring) {
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (z < minZ) minZ = z;
    if (z > maxZ) maxZ = z;
  }
  return { minX, minZ, maxX, maxZ };
}

export function rect(minX, minZ, maxX, maxZ) {
  return [[[minX, minZ], [maxX, minZ], [maxX, maxZ], [minX, maxZ], [minX, minZ]]];
}

export function polygonArea(polygon) {
  return polygon.reduce((sum, ring, i) => sum + (i === 0 ? 1 : -1) * Math.abs(signedArea(ring)), 0);
}

// A convex capsule around segment a-b, as a polygon for boolean operations.
export function capsule(a, b, radius, sides = 8) {
  const ang = Math.atan2(b[1] - a[1], b[0] - a[0]);
  const ring = [];
  const arc = (c, from) => {
    for (let k = 0; k <= sides; k++) {
      const t = from + (Math.PI * k) / sides;
      ring.push([c[0] + radius * Math.cos(t), c[1] + radius * Math.sin(t)]);
    }
  };
  arc(b, ang - Math.PI / 2);
  arc(a, ang + Math.PI / 2);
  ring.push(ring[0]);
  return [ring];
}
