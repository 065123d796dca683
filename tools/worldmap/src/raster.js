// Rasters over the sea: even-odd scanline fill of land polygons and a Euclidean distance transform.

// Fills cells whose centres lie inside the land. The grid covers [minX, minX + cols*cell) x
// [maxZ - rows*cell, maxZ); row 0 is the northern edge. Returns Uint8Array (1 = land).
export function rasterize(multiPolygon, grid) {
  const { cols, rows, cell, minX, maxZ } = grid;
  const out = new Uint8Array(cols * rows);
  const buckets = Array.from({ length: rows }, () => []);
  for (const polygon of multiPolygon) {
    for (const ring of polygon) {
      for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
        const a = ring[j];
        const b = ring[i];
        if (a[1] === b[1]) continue;
        const lo = Math.min(a[1], b[1]);
        const hi = Math.max(a[1], b[1]);
        // Rows whose centre z lies in [lo, hi).
        const r0 = Math.max(0, Math.ceil((maxZ - hi) / cell - 0.5));
        const r1 = Math.min(rows - 1, Math.floor((maxZ - lo) / cell - 0.5));
        for (let r = r0; r <= r1; r++) {
          const z = maxZ - (r + 0.5) * cell;
          if (z < lo || z >= hi) continue;
          buckets[r].push(a[0] + ((z - a[1]) / (b[1] - a[1])) * (b[0] - a[0]));
        }
      }
    }
  }
  for (let r = 0; r < rows; r++) {
    const xs = buckets[r].sort((p, q) => p - q);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const c0 = Math.max(0, Math.ceil((xs[k] - minX) / cell - 0.5));
      const c1 = Math.min(cols - 1, Math.ceil((xs[k + 1] - minX) / cell - 0.5) - 1);
      if (c0 <= c1) out.fill(1, r * cols + c0, r * cols + c1 + 1);
    }
  }
  return out;
}

// 1-D squared distance transform (Felzenszwalb & Huttenlocher).
function edt1d(f, n, d, v, zk) {
  let k = 0;
  v[0] = 0;
  zk[0] = -Infinity;
  zk[1] = Infinity;
  for (let q = 1; q < n; q++) {
    let s;
    do {
      const p = v[k];
      s = (f[q] + q * q - (f[p] + p * p)) / (2 * q - 2 * p);
    } while (s <= zk[k] && --k >= 0);
    k++;
    v[k] = q;
    zk[k] = s;
    zk[k + 1] = Infinity;
  }
  k = 0;
  for (let q = 0; q < n; q++) {
    while (zk[k + 1] < q) k++;
    d[q] = (q - v[k]) ** 2 + f[v[k]];
  }
}

// Distance in cells from every cell to the nearest cell where target is set.
export function distanceTo(target, cols, rows) {
  const big = 1e12;
  const g = new Float64Array(cols * rows);
  for (let i = 0; i < g.length; i++) g[i] = target[i] ? 0 : big;
  const n = Math.max(cols, rows);
  const f = new Float64Array(n), d = new Float64Array(n), v = new Int32Array(n), zk = new Float64Array(n + 1);
  for (let c = 0; c < cols; c++) {
    for (let r = 0; r < rows; r++) f[r] = g[r * cols + c];
    edt1d(f, rows, d, v, zk);
    for (let r = 0; r < rows; r++) g[r * cols + c] = d[r];
  }
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) f[c] = g[r * cols + c];
    edt1d(f, cols, d, v, zk);
    for (let c = 0; c < cols; c++) g[r * cols + c] = Math.sqrt(d[c]);
  }
  return g;
}
