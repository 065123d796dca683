import { insideLand, distanceToCoast } from "./coast.js";

// The tool refuses to write a map on which a place is on land, a port is far from its coast or a
// rig is close to one.
const PORT_MAX_TO_LAND = 300;
const RIG_MIN_TO_LAND = 500;
// Closer than this a ship coming out of the harbour would scrape the coast at once.
const PORT_MIN_TO_LAND = 10;

export function checkPlaces(places, land) {
  const problems = [];
  for (const { name, oilRig, position: [x, , z] } of places) {
    const d = distanceToCoast(land, x, z);
    if (insideLand(land, x, z)) problems.push(`${name} lies on land`);
    else if (!oilRig && d < PORT_MIN_TO_LAND) problems.push(`${name} is only ${d.toFixed(0)} units from land`);
    else if (!oilRig && d > PORT_MAX_TO_LAND) problems.push(`${name} is ${d.toFixed(0)} units from land`);
    else if (oilRig && d < RIG_MIN_TO_LAND) problems.push(`rig ${name} is only ${d.toFixed(0)} units from land`);
    console.log(`  ${name.padEnd(13)} ${oilRig ? "rig " : "port"} ${d.toFixed(0).padStart(5)} units to land`);
  }
  return problems;
}
