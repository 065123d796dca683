// The chart picture of the map popup and the radar: sea shaded by depth near the coast, land shaded
// by height with light from the north-west, dark coast lines and a faint five-degree graticule.
import { rasterize, distanceTo } from "./raster.js";
import { MIN_X, MAX_Z, WIDTH, project } from "./projection.js";

const SEA_DEEP = [28, 78, 128];
const SEA_SHALLOW = [88, 156, 190];
const SAND = [226, 210, 164];
const GREEN = [150, 172, 104];
const HIGH = [156, 136, 98];
const COAST = [44, 58, 70];
const GRID = [150, 190, 215];

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);
const clamp01 = (t) => Math.max(0, Math.min(1, t));

function coverage(land, width, height, cell) {
  const fine = rasterize(land, { cols: width * 2, rows: height * 2, cell: cell / 2, minX: MIN_X, maxZ: MAX_Z });
  const out = new Float32Array(width * height);
  for (let r = 0; r < height; r++) {
    for (let c = 0; c < width; c++) {
      const i = 2 * r * width * 2 + 2 * c;
      out[r * width + c] = (fine[i] + fine[i + 1] + fine[i + width * 2] + fine[i + width * 2 + 1]) / 4;
    }
  }
  return out;
}

function landColour(h, shade) {
  const base = h < 6 ? mix(SAND, GREEN, h / 6) : mix(GREEN, HIGH, clamp01((h - 40) / 80));
  return base.map((v) => v * shade);
}

function graticule(width, height, cell) {
  const lines = new Uint8Array(width * height);
  for (let lon = -5; lon <= 35; lon += 5) {
    const c = Math.round((project(lon, 38)[0] - MIN_X) / cell);
    if (c >= 0 && c < width) for (let r = 0; r < height; r++) lines[r * width + c] = 1;
  }
  for (let lat = 30; lat <= 45; lat += 5) {
    const r = Math.round((MAX_Z - project(0, lat)[1]) / cell);
    if (r >= 0 && r < height) lines.fill(1, r * width, (r + 1) * width);
  }
  return lines;
}

export function renderChart(land, heights, width) {
  const cell = WIDTH / width;
  const height = width / 2;
  const cover = coverage(land, width, height, cell);
  const solid = cover.map((v) => (v >= 0.5 ? 1 : 0));
  const seaDistance = distanceTo(solid, width, height);
  const grid = graticule(width, height, cell);
  const h = new Float32Array(width * height);
  for (let r = 0; r < height; r++) {
    for (let c = 0; c < width; c++) {
      if (cover[r * width + c] > 0) h[r * width + c] = heights.heightAt(MIN_X + (c + 0.5) * cell, MAX_Z - (r + 0.5) * cell);
    }
  }
  const px = new Uint8Array(width * height * 3);
  for (let r = 0; r < height; r++) {
    for (let c = 0; c < width; c++) {
      const i = r * width + c;
      const depth = clamp01((seaDistance[i] * cell) / 900);
      let sea = mix(SEA_SHALLOW, SEA_DEEP, Math.sqrt(depth));
      if (grid[i]) sea = mix(sea, GRID, 0.25);
      const west = h[r * width + Math.max(0, c - 1)], north = h[Math.max(0, r - 1) * width + c];
      // Slopes that climb away from the north-west face the light.
      const shade = clamp01(0.5 + (2 * h[i] - west - north) * 0.06);
      const ground = landColour(h[i], 0.8 + 0.3 * shade);
      const edge = cover[i] > 0 && (cover[i] < 1 || [i - 1, i + 1, i - width, i + width].some((j) => cover[j] === 0));
      const colour = edge ? mix(mix(sea, ground, cover[i]), COAST, 0.7) : mix(sea, ground, cover[i]);
      for (let k = 0; k < 3; k++) px[3 * i + k] = Math.min(255, Math.round(colour[k]));
    }
  }
  return { width, height, pixels: px };
}
