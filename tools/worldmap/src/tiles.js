// Land tiles: the land inside each tile, cut into a regular grid of cells; whole cells are two
// triangles, coast cells are triangulated from their clipped shape. Coast points sit at height 0.
import earcut from "earcut";
import polygonClipping from "polygon-clipping";
import { rect, polygonArea, ringBounds } from "./geometry.js";

const round1 = (v) => Math.round(v * 10) / 10;
const EPS = 1e-6;

function onGrid(v, step) {
  return Math.abs(v / step - Math.round(v / step)) < EPS;
}

class TileMesh {
  constructor(heights, cellSize) {
    this.heights = heights;
    this.cellSize = cellSize;
    this.vertices = [];
    this.triangles = [];
    this.index = new Map();
  }

  vertex(x, z) {
    x = round1(x);
    z = round1(z);
    const key = `${x},${z}`;
    let i = this.index.get(key);
    if (i === undefined) {
      i = this.vertices.length / 3;
      this.index.set(key, i);
      this.vertices.push(x, this.isCoast(x, z) ? 0 : round1(this.heights.heightAt(x, z)), z);
    }
    return i;
  }

  // Cell corners are inland; every other point of a clipped cell comes from the coast.
  isCoast(x, z) {
    return !(onGrid(x, this.cellSize) && onGrid(z, this.cellSize));
  }

  // Front faces point up: clockwise when seen from above with x to the right and z up the page.
  triangle(a, b, c) {
    const v = this.vertices;
    const area = (v[3 * b] - v[3 * a]) * (v[3 * c + 2] - v[3 * a + 2]) - (v[3 * c] - v[3 * a]) * (v[3 * b + 2] - v[3 * a + 2]);
    if (Math.abs(area) < 1e-3 || a === b || b === c || a === c) return;
    if (area > 0) this.triangles.push(a, c, b);
    else this.triangles.push(a, b, c);
  }

  fullCell(x0, z0, x1, z1) {
    const a = this.vertex(x0, z0), b = this.vertex(x1, z0), c = this.vertex(x1, z1), d = this.vertex(x0, z1);
    this.triangle(a, b, c);
    this.triangle(a, c, d);
  }

  shape(polygon) {
    const flat = [];
    const holes = [];
    for (const [i, ring] of polygon.entries()) {
      if (i > 0) holes.push(flat.length / 2);
      for (const [x, z] of ring.slice(0, -1)) flat.push(x, z);
    }
    const ids = [];
    for (let k = 0; k < flat.length; k += 2) ids.push(this.vertex(flat[k], flat[k + 1]));
    const tris = earcut(flat, holes);
    for (let k = 0; k < tris.length; k += 3) this.triangle(ids[tris[k]], ids[tris[k + 1]], ids[tris[k + 2]]);
  }
}

function isWhole(land, x0, z0, x1, z1) {
  const area = land.reduce((s, p) => s + polygonArea(p), 0);
  return Math.abs(area - (x1 - x0) * (z1 - z0)) < 1e-6 * (x1 - x0) * (z1 - z0);
}

// Splits a block of whole cells (cx0, cz0 and counts in cells) into up to four smaller blocks
// until it is all land or a single cell.
function fill(mesh, land, block) {
  if (!land.length) return;
  const cell = mesh.cellSize;
  const { x0, z0, nx, nz } = block;
  const x1 = x0 + nx * cell, z1 = z0 + nz * cell;
  if (isWhole(land, x0, z0, x1, z1)) {
    for (let i = 0; i < nx; i++) for (let k = 0; k < nz; k++) mesh.fullCell(x0 + i * cell, z0 + k * cell, x0 + (i + 1) * cell, z0 + (k + 1) * cell);
    return;
  }
  if (nx === 1 && nz === 1) {
    for (const polygon of land) mesh.shape(polygon);
    return;
  }
  const splitX = nx > 1 ? [Math.floor(nx / 2), nx - Math.floor(nx / 2)] : [1];
  const splitZ = nz > 1 ? [Math.floor(nz / 2), nz - Math.floor(nz / 2)] : [1];
  let bx = x0;
  for (const w of splitX) {
    let bz = z0;
    for (const h of splitZ) {
      const part = polygonClipping.intersection(land, rect(bx, bz, bx + w * cell, bz + h * cell));
      fill(mesh, part, { x0: bx, z0: bz, nx: w, nz: h });
      bz += h * cell;
    }
    bx += w * cell;
  }
}

// Coast edges of the tile's land as polylines [x, z, x, z, ...]; edges along the tile's sides are
// where the clip cut the land, not coast.
function coastWalls(land, x0, z0, x1, z1) {
  const walls = [];
  const side = (a, b) =>
    (Math.abs(a[0] - b[0]) < EPS && (Math.abs(a[0] - x0) < EPS || Math.abs(a[0] - x1) < EPS)) ||
    (Math.abs(a[1] - b[1]) < EPS && (Math.abs(a[1] - z0) < EPS || Math.abs(a[1] - z1) < EPS));
  for (const polygon of land) {
    for (const ring of polygon) {
      let line = null;
      for (let i = 0; i + 1 < ring.length; i++) {
        const a = ring[i], b = ring[i + 1];
        if (side(a, b)) { line = null; continue; }
        if (!line) { line = [round1(a[0]), round1(a[1])]; walls.push(line); }
        line.push(round1(b[0]), round1(b[1]));
      }
    }
  }
  return walls;
}

export function buildTile(tileLand, heights, { x0, z0, size, cellSize }) {
  const mesh = new TileMesh(heights, cellSize);
  const cells = Math.round(size / cellSize);
  fill(mesh, tileLand, { x0, z0, nx: cells, nz: cells });
  let minY = Infinity, maxY = -Infinity;
  for (let i = 1; i < mesh.vertices.length; i += 3) {
    minY = Math.min(minY, mesh.vertices[i]);
    maxY = Math.max(maxY, mesh.vertices[i]);
  }
  // Written relative to the tile's origin: shorter files and full float precision in the game.
  const local = (v, i) => round1(v - (i % 2 ? z0 : x0));
  return {
    vertices: mesh.vertices.map((v, i) => (i % 3 === 1 ? v : round1(v - (i % 3 ? z0 : x0)))),
    triangles: mesh.triangles,
    heightRange: [minY, maxY],
    walls: coastWalls(tileLand, x0, z0, x0 + size, z0 + size).map((line) => line.map(local)),
  };
}

export function landNear(land, box) {
  return land.filter((p) => {
    const b = ringBounds(p[0]);
    return b.maxX >= box.minX && b.minX <= box.maxX && b.maxZ >= box.minZ && b.minZ <= box.maxZ;
  });
}
