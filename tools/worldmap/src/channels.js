// Centre lines of narrow straits, found in the data itself: the cheapest water path between two
// points of open sea, where cells near land cost more, runs down the middle of the strait.
import { rasterize, distanceTo } from "./raster.js";
import { simplifyPath } from "./geometry.js";

const CELL = 2;
const MARGIN = 100;

class MinHeap {
  constructor() { this.keys = []; this.values = []; }
  get size() { return this.keys.length; }
  push(key, value) {
    const k = this.keys, v = this.values;
    let i = k.length;
    k.push(key); v.push(value);
    while (i > 0) {
      const p = (i - 1) >> 1;
      if (k[p] <= key) break;
      k[i] = k[p]; v[i] = v[p]; i = p;
    }
    k[i] = key; v[i] = value;
  }
  pop() {
    const k = this.keys, v = this.values;
    const top = v[0];
    const lastK = k.pop(), lastV = v.pop();
    if (k.length) {
      let i = 0;
      for (;;) {
        let c = 2 * i + 1;
        if (c >= k.length) break;
        if (c + 1 < k.length && k[c + 1] < k[c]) c++;
        if (k[c] >= lastK) break;
        k[i] = k[c]; v[i] = v[c]; i = c;
      }
      k[i] = lastK; v[i] = lastV;
    }
    return top;
  }
}

function cheapestPath(cost, cols, rows, start, goal) {
  const dist = new Float64Array(cols * rows).fill(Infinity);
  const from = new Int32Array(cols * rows).fill(-1);
  const heap = new MinHeap();
  dist[start] = 0;
  heap.push(0, start);
  while (heap.size) {
    const i = heap.pop();
    if (i === goal) break;
    const c = i % cols, r = (i - c) / cols;
    for (let dr = -1; dr <= 1; dr++) {
      for (let dc = -1; dc <= 1; dc++) {
        const nc = c + dc, nr = r + dr;
        if ((!dr && !dc) || nc < 0 || nr < 0 || nc >= cols || nr >= rows) continue;
        const j = nr * cols + nc;
        const d = dist[i] + cost[j] * (dr && dc ? Math.SQRT2 : 1);
        if (d < dist[j]) { dist[j] = d; from[j] = i; heap.push(d, j); }
      }
    }
  }
  if (from[goal] < 0) return null;
  const path = [];
  for (let i = goal; i >= 0; i = from[i]) path.push(i);
  return path.reverse();
}

// Returns the centre line from a to b (world units) or null when no water joins them.
export function strait(land, a, b) {
  const minX = Math.min(a[0], b[0]) - MARGIN, maxX = Math.max(a[0], b[0]) + MARGIN;
  const minZ = Math.min(a[1], b[1]) - MARGIN, maxZ = Math.max(a[1], b[1]) + MARGIN;
  const cols = Math.ceil((maxX - minX) / CELL), rows = Math.ceil((maxZ - minZ) / CELL);
  const mask = rasterize(land, { cols, rows, cell: CELL, minX, maxZ });
  const clearance = distanceTo(mask, cols, rows);
  // Land is passable but dear, so a strait closed by simplification is still crossed.
  const cost = clearance.map((d, i) => (mask[i] ? 1e4 : 1 + 400 / (d * d)));
  const cellOf = ([x, z]) => Math.floor((maxZ - z) / CELL) * cols + Math.floor((x - minX) / CELL);
  const path = cheapestPath(cost, cols, rows, cellOf(a), cellOf(b));
  if (!path) return null;
  const pts = path.map((i) => {
    const c = i % cols, r = (i - c) / cols;
    return [minX + (c + 0.5) * CELL, maxZ - (r + 0.5) * CELL];
  });
  return simplifyPath(pts, 2 * CELL);
}
