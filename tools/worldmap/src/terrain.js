// Land heights: zero on the coast, rising inland over a distance-to-coast field, with noise that
// decides where the shore is a low beach and where it is a cliff, and how high the hills grow.
import { distanceTo } from "./raster.js";
import { fbm, smoothstep } from "./noise.js";

export class HeightField {
  // mask: the land mask grid {cols, rows, cell, minX, maxZ, data}.
  constructor(mask) {
    this.mask = mask;
    const water = mask.data.map((v) => (v ? 0 : 1));
    const cells = distanceTo(water, mask.cols, mask.rows);
    // A land cell centre lies about half a cell inland of the coast that bounds it.
    this.coastDistance = cells.map((d) => Math.max(0, (d - 0.5) * mask.cell));
  }

  distanceToCoast(x, z) {
    const { cols, rows, cell, minX, maxZ } = this.mask;
    const fc = Math.max(0, Math.min(cols - 1, (x - minX) / cell - 0.5));
    const fr = Math.max(0, Math.min(rows - 1, (maxZ - z) / cell - 0.5));
    const c = Math.min(cols - 2, Math.floor(fc)), r = Math.min(rows - 2, Math.floor(fr));
    const tx = fc - c, tz = fr - r;
    const d = this.coastDistance;
    const top = d[r * cols + c] * (1 - tx) + d[r * cols + c + 1] * tx;
    const bottom = d[(r + 1) * cols + c] * (1 - tx) + d[(r + 1) * cols + c + 1] * tx;
    return top * (1 - tz) + bottom * tz;
  }

  // 0 to 1: how much of a cliff the shore near (x, z) is.
  static cliffShare(x, z) {
    return smoothstep(0.56, 0.66, fbm(x, z, 2200, 7));
  }

  heightAt(x, z) {
    const d = this.distanceToCoast(x, z);
    if (d <= 0) return 0;
    const cliff = HeightField.cliffShare(x, z);
    const mountains = 25 + 115 * fbm(x, z, 5000, 3) ** 1.6;
    const beachWidth = 90 * (1 - cliff);
    const hills = mountains * (1 - Math.exp(-Math.max(0, d - beachWidth) / 700));
    const beach = 2.5 * smoothstep(0, beachWidth + 1, d);
    const cliffFace = (14 + 22 * fbm(x, z, 900, 11)) * smoothstep(0, 45, d);
    const detail = (fbm(x, z, 350, 5) - 0.5) * 18 * smoothstep(60, 400, d);
    return Math.max(0.2, beach * (1 - cliff) + cliffFace * cliff + hills + detail);
  }
}
