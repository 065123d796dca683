// Builds assets/WorldMap from the Natural Earth 1:10m land of the world-atlas package:
//   land.json        land polygons (outer ring + holes) in world units, with the projection
//   landmask.png     1 cell = 20 units, 255 land / 0 water, row 0 at the northern edge
//   chart.png        the sea chart picture, 2048 x 1024, covering the whole 40,000 x 20,000 sea
//   tiles/index.json and tiles/<ix>_<iz>.json   land meshes with heights and coast walls, in
//                    coordinates local to the tile's origin (its south-west corner)
//   places.json      the 31 places with positions and seaward bearings
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import polygonClipping from "polygon-clipping";
import { buildLand } from "./land.js";
import { rasterize } from "./raster.js";
import { HeightField } from "./terrain.js";
import { buildTile, landNear } from "./tiles.js";
import { projectPlaces } from "./places.js";
import { renderChart } from "./chart.js";
import { encodePng } from "./png.js";
import { rect, openRing, signedArea } from "./geometry.js";
import * as projection from "./projection.js";
import { checkPlaces } from "./checks.js";

const here = path.dirname(fileURLToPath(import.meta.url));
const OUT = path.resolve(here, "../../../assets/WorldMap");

const SETTINGS = {
  tolerance: 8,
  minIslandArea: 60,
  maskCell: 20,
  tileSize: 2000,
  cellSize: 100,
  chartWidth: 2048,
  // Ends of each strait lie in open water on either side; width is the navigable channel kept open.
  channels: [
    { name: "Bosporus", from: [28.98, 40.95], to: [29.15, 41.30], width: 40 },
    { name: "Dardanelles", from: [26.10, 39.98], to: [26.85, 40.50], width: 40 },
    { name: "Messina", from: [15.62, 38.32], to: [15.55, 38.05], width: 40 },
  ],
};

const round1 = (v) => Math.round(v * 10) / 10;

function writeJson(name, value) {
  const file = path.join(OUT, name);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, JSON.stringify(value) + "\n");
}

// Outer rings counter-clockwise and holes clockwise (x right, z up), open, 0.1-unit precision.
function landRecord(land) {
  const ring = (r, ccw) => {
    let pts = openRing(r);
    if ((signedArea(pts) > 0) !== ccw) pts = pts.slice().reverse();
    return pts.flatMap(([x, z]) => [round1(x), round1(z)]);
  };
  return land.map((p) => ({ outer: ring(p[0], true), holes: p.slice(1).map((h) => ring(h, false)) }));
}

function buildMask(land) {
  const cols = projection.WIDTH / SETTINGS.maskCell, rows = projection.HEIGHT / SETTINGS.maskCell;
  const grid = { cols, rows, cell: SETTINGS.maskCell, minX: projection.MIN_X, maxZ: projection.MAX_Z };
  return { ...grid, data: rasterize(land, grid) };
}

function buildTiles(land, heights) {
  const { tileSize, cellSize } = SETTINGS;
  const cols = projection.WIDTH / tileSize, rows = projection.HEIGHT / tileSize;
  fs.rmSync(path.join(OUT, "tiles"), { recursive: true, force: true });
  const names = [];
  for (let ix = 0; ix < cols; ix++) {
    for (let iz = 0; iz < rows; iz++) {
      const x0 = projection.MIN_X + ix * tileSize, z0 = projection.MIN_Z + iz * tileSize;
      const near = landNear(land, { minX: x0, minZ: z0, maxX: x0 + tileSize, maxZ: z0 + tileSize });
      const tileLand = near.length ? polygonClipping.intersection(near, rect(x0, z0, x0 + tileSize, z0 + tileSize)) : [];
      if (!tileLand.length) continue;
      const tile = buildTile(tileLand, heights, { x0, z0, size: tileSize, cellSize });
      const name = `${ix}_${iz}`;
      writeJson(`tiles/${name}.json`, { tile: [ix, iz], origin: [x0, z0], size: tileSize, ...tile });
      names.push(name);
    }
  }
  writeJson("tiles/index.json", {
    tileSize,
    cellSize,
    columns: cols,
    rows,
    origin: [projection.MIN_X, projection.MIN_Z],
    naming: "ix_iz: ix = floor((x - origin.x) / tileSize), iz = floor((z - origin.z) / tileSize)",
    tiles: names,
  });
  return names.length;
}

function main() {
  const t0 = Date.now();
  const land = buildLand(SETTINGS);
  const mask = buildMask(land);
  const heights = new HeightField(mask);
  const places = projectPlaces(JSON.parse(fs.readFileSync(path.join(here, "../places.json"), "utf8")), mask, land);
  const problems = checkPlaces(places, land);
  if (problems.length) {
    for (const p of problems) console.error(`worldmap: ${p}`);
    process.exit(1);
  }
  fs.mkdirSync(OUT, { recursive: true });
  writeJson("land.json", {
    source: "Natural Earth 1:10m land (world-atlas land-10m.json)",
    projection: projection.describe(),
    simplifyTolerance: SETTINGS.tolerance,
    minIslandArea: SETTINGS.minIslandArea,
    mask: { file: "WorldMap/landmask.png", cell: mask.cell, columns: mask.cols, rows: mask.rows, land: 255, water: 0, firstRow: "north" },
    chart: { file: "WorldMap/chart.png", width: SETTINGS.chartWidth, height: SETTINGS.chartWidth / 2, covers: "the whole sea, north up" },
    polygons: landRecord(land),
  });
  fs.writeFileSync(path.join(OUT, "landmask.png"), encodePng(mask.cols, mask.rows, 1, mask.data.map((v) => v * 255)));
  const chart = renderChart(land, heights, SETTINGS.chartWidth);
  fs.writeFileSync(path.join(OUT, "chart.png"), encodePng(chart.width, chart.height, 3, chart.pixels));
  writeJson("places.json", { places });
  const tiles = buildTiles(land, heights);
  console.log(`worldmap: ${land.length} land polygons, ${tiles} tiles, ${places.length} places in ${(Date.now() - t0) / 1000} s`);
}

main();
