// Equirectangular projection of the Mediterranean onto the game's sea.
// x = east, z = north, y = up; 1 world unit = 0.1 km; the origin (0, 0) is at lon0/lat0,
// the centre of the 40,000 x 20,000 sea. Longitudes are scaled by cos(lat0) so that shapes
// near the middle of the sea keep their proportions.
export const LON0 = 15.5;
export const LAT0 = 38.0;
export const UNITS_PER_KM = 10;
export const EARTH_RADIUS_KM = 6371.0;
export const WIDTH = 40000;
export const HEIGHT = 20000;
export const MIN_X = -WIDTH / 2;
export const MAX_X = WIDTH / 2;
export const MIN_Z = -HEIGHT / 2;
export const MAX_Z = HEIGHT / 2;

const KM_PER_DEGREE = (Math.PI / 180) * EARTH_RADIUS_KM;
export const UNITS_PER_DEGREE_LAT = KM_PER_DEGREE * UNITS_PER_KM;
export const UNITS_PER_DEGREE_LON = UNITS_PER_DEGREE_LAT * Math.cos((LAT0 * Math.PI) / 180);

export function project(lon, lat) {
  return [(lon - LON0) * UNITS_PER_DEGREE_LON, (lat - LAT0) * UNITS_PER_DEGREE_LAT];
}

export function unproject(x, z) {
  return [LON0 + x / UNITS_PER_DEGREE_LON, LAT0 + z / UNITS_PER_DEGREE_LAT];
}

// The geographic box that the sea covers, for clipping the source data.
export function geoBounds() {
  const [west, south] = unproject(MIN_X, MIN_Z);
  const [east, north] = unproject(MAX_X, MAX_Z);
  return { west, south, east, north };
}

export function describe() {
  return {
    kind: "equirectangular",
    lon0: LON0,
    lat0: LAT0,
    unitsPerKm: UNITS_PER_KM,
    earthRadiusKm: EARTH_RADIUS_KM,
    unitsPerDegreeLon: UNITS_PER_DEGREE_LON,
    unitsPerDegreeLat: UNITS_PER_DEGREE_LAT,
    formula: "x = (lon - lon0) * unitsPerDegreeLon, z = (lat - lat0) * unitsPerDegreeLat",
    axes: "x east, z north, y up",
    bounds: { minX: MIN_X, maxX: MAX_X, minZ: MIN_Z, maxZ: MAX_Z },
    geoBounds: geoBounds(),
  };
}
