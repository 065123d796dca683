// Land of the sea: Natural Earth polygons clipped to the map, projected, simplified and cleaned.
import { createRequire } from "node:module";
import * as topojson from "topojson-client";
import polygonClipping from "polygon-clipping";
import { project, geoBounds, MIN_X, MIN_Z, MAX_X, MAX_Z } from "./projection.js";
import { strait } from "./channels.js";
import { simplifyRing, signedArea, ringBounds, rect, capsule } from "./geometry.js";

const require = createRequire(import.meta.url);

function loadSourcePolygons() {
  const topology = require("world-atlas/land-10m.json");
  const land = topojson.feature(topology, topology.objects.land);
  return land.features.flatMap((f) =>
    f.geometry.type === "Polygon" ? [f.geometry.coordinates] : f.geometry.coordinates);
}

function overlapsMap(polygon) {
  const g = geoBounds();
  const b = ringBounds(polygon[0]);
  return b.maxX >= g.west && b.minX <= g.east && b.maxZ >= g.south && b.minZ <= g.north;
}

function projectPolygon(polygon) {
  return polygon.map((ring) => ring.map(([lon, lat]) => project(lon, lat)));
}

// Rings smaller than minArea vanish: islets a ship could never see as more than a rock.
function simplifyPolygon(polygon, tolerance, minArea) {
  const out = [];
  for (const [i, ring] of polygon.entries()) {
    if (Math.abs(signedArea(ring)) < minArea) {
      if (i === 0) return null;
      continue;
    }
    const s = simplifyRing(ring, tolerance);
    if (s.length >= 3) out.push(s.concat([s[0]]));
    else if (i === 0) return null;
  }
  return out;
}

// Narrow straits are opened to a navigable width along their centre lines.
function carveChannels(land, channels) {
  const cuts = [];
  for (const { name, from, to, width } of channels) {
    const line = strait(land, project(...from), project(...to));
    if (!line) throw new Error(`strait ${name}: no water joins its ends`);
    for (let i = 0; i + 1 < line.length; i++) cuts.push(capsule(line[i], line[i + 1], width / 2));
  }
  return cuts.length ? polygonClipping.difference(land, ...cuts) : land;
}

export function buildLand({ tolerance, minIslandArea, channels }) {
  const mapRect = rect(MIN_X, MIN_Z, MAX_X, MAX_Z);
  const pieces = [];
  for (const polygon of loadSourcePolygons()) {
    if (!overlapsMap(polygon)) continue;
    for (const clipped of polygonClipping.intersection(projectPolygon(polygon), mapRect)) {
      const simple = simplifyPolygon(clipped, tolerance, minIslandArea);
      if (simple) pieces.push(simple);
    }
  }
  const land = polygonClipping.union(...pieces.map((p) => [p]));
  return carveChannels(land, channels);
}
