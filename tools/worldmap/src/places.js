// Places projected onto the sea, each with the bearing from its harbour mouth to open sea.
import { project } from "./projection.js";
import { insideLand, distanceToCoast } from "./coast.js";

const BEARINGS = 72;
const REACH = 2500;
const SPREAD = 4;
// The authored point is the harbour; the coast is simplified, so the place is moved out along its
// seaward bearing until it is this far clear of the coast.
const CLEARANCE = 20;
const MAX_MOVE = 250;

function isLand(mask, x, z) {
  const c = Math.floor((x - mask.minX) / mask.cell), r = Math.floor((mask.maxZ - z) / mask.cell);
  if (c < 0 || r < 0 || c >= mask.cols || r >= mask.rows) return false;
  return mask.data[r * mask.cols + c] === 1;
}

// Open water along a bearing (degrees clockwise from north), up to REACH.
function clearRun(mask, x, z, bearing) {
  const dx = Math.sin((bearing * Math.PI) / 180), dz = Math.cos((bearing * Math.PI) / 180);
  for (let s = mask.cell; s <= REACH; s += mask.cell / 2) if (isLand(mask, x + dx * s, z + dz * s)) return s;
  return REACH;
}

// The bearing whose neighbourhood of bearings runs clearest, so a bay's mouth wins over a gap
// between two breakwaters.
export function seawardBearing(mask, x, z) {
  const runs = Array.from({ length: BEARINGS }, (_, i) => clearRun(mask, x, z, (i * 360) / BEARINGS));
  let best = 0, bestScore = -1;
  for (let i = 0; i < BEARINGS; i++) {
    let score = 0;
    for (let k = -SPREAD; k <= SPREAD; k++) score += runs[(i + k + BEARINGS) % BEARINGS];
    if (score > bestScore) { bestScore = score; best = i; }
  }
  return (best * 360) / BEARINGS;
}

function clearOfCoast(land, x, z, dx, dz) {
  for (let s = 0; s <= MAX_MOVE; s += 2) {
    const px = x + dx * s, pz = z + dz * s;
    if (!insideLand(land, px, pz) && distanceToCoast(land, px, pz) >= CLEARANCE) return [px, pz];
  }
  return [x, z];
}

export function projectPlaces(source, mask, land) {
  return source.places.map(({ name, lat, lon, oilRig, country }) => {
    const [hx, hz] = project(lon, lat);
    const yaw = seawardBearing(mask, hx, hz);
    const rad = (yaw * Math.PI) / 180;
    const [x, z] = clearOfCoast(land, hx, hz, Math.sin(rad), Math.cos(rad));
    return {
      name,
      oilRig,
      country,
      lat,
      lon,
      position: [Math.round(x * 10) / 10, 0, Math.round(z * 10) / 10],
      seawardYaw: yaw,
      seaward: [Math.round(Math.sin(rad) * 1e4) / 1e4, Math.round(Math.cos(rad) * 1e4) / 1e4],
    };
  });
}
