/*
 * Loads the world map's land polygons, places and land mask, and answers point queries on them in
 * world units. The constructor reads all three files once and sets loaded_ as its last step, so
 * callers check IsLoaded() before asking anything. Land can be queried in two independent ways,
 * from the polygon rings or from the mask's pixels, which lets one be checked against the other.
 * The mask queries share CellIndex(), which turns a point into a pixel number or -1 outside the
 * map.
 */
#include "WorldMapData.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/resources/ResourcePath.h"

namespace {

// Parsing runs with exceptions off, so broken text comes back as a discarded value and is reported
// through error.
nlohmann::json ReadJson(const std::string& name, std::string& error) {
  auto text = engine::ResourcePath::ReadText(name, &error);
  if (!text) return {};
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) error = name + ": not JSON";
  return json;
}

// Finds the nearest point on the segment by projecting p onto it and clamping to its ends. For p
// (5, 4) and a segment from (0, 0) to (2, 0), t is 10 / 4, clamped to 1, and the distance to (2,
// 0) is 5. A segment of zero length uses t 0, which gives the distance to a.
double SegmentDistance(WorldMapData::Point p, WorldMapData::Point a, WorldMapData::Point b) {
  double dx = b.x - a.x, dz = b.z - a.z, len = dx * dx + dz * dz;
  double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len, 0.0, 1.0) : 0.0;
  return std::hypot(a.x + t * dx - p.x, a.z + t * dz - p.z);
}

// Sums signed trapezoids between each edge and the x axis, with j trailing i so that the last
// point joins the first. A square of side 2 sums to 8 and gives 4. The absolute value makes the
// ring's direction irrelevant.
double RingArea(const std::vector<WorldMapData::Point>& ring) {
  double a = 0;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) a += (ring[j].x - ring[i].x) * (ring[j].z + ring[i].z);
  return std::abs(a) / 2;
}

std::vector<WorldMapData::Point> Ring(const nlohmann::json& flat) {
  std::vector<WorldMapData::Point> ring;
  for (size_t i = 0; i + 1 < flat.size(); i += 2) ring.push_back({flat[i].get<double>(), flat[i + 1].get<double>()});
  return ring;
}

}  // namespace

const WorldMapData& WorldMapData::Get() {
  static const WorldMapData data;
  return data;
}

WorldMapData::WorldMapData() {
  land_ = ReadJson("WorldMap/land.json", error_);
  places_ = ReadJson("WorldMap/places.json", error_);
  auto bytes = engine::ResourcePath::ReadBytes("WorldMap/landmask.png", &error_);
  // Leaves loaded_ false on any failure, before the fields of the land data are touched.
  if (!error_.empty() || !bytes) return;
  mask_ = engine::Image::Decode(*bytes, &error_);
  if (!mask_) return;
  const auto& proj = land_["projection"];
  lon0_ = proj["lon0"];
  lat0_ = proj["lat0"];
  unitsPerLon_ = proj["unitsPerDegreeLon"];
  unitsPerLat_ = proj["unitsPerDegreeLat"];
  minX_ = proj["bounds"]["minX"];
  maxZ_ = proj["bounds"]["maxZ"];
  cell_ = land_["mask"]["cell"];
  for (const auto& polygon : land_["polygons"]) {
    // The outer ring goes first and the holes follow; LandArea() depends on this order.
    std::vector<std::vector<Point>> rings{Ring(polygon["outer"])};
    for (const auto& hole : polygon["holes"]) rings.push_back(Ring(hole));
    polygons_.push_back(std::move(rings));
  }
  loaded_ = true;
}

WorldMapData::Point WorldMapData::Project(double lon, double lat) const {
  return {(lon - lon0_) * unitsPerLon_, (lat - lat0_) * unitsPerLat_};
}

// Counts how often a ray towards +x crosses the rings, and an odd number means land. A point in a
// hole crosses the hole and the outer ring, so it comes out as water. Comparing with > on both
// ends counts a shared corner once and rules out level edges, which would divide by zero.
bool WorldMapData::IsLandPolygon(Point p) const {
  bool inside = false;
  for (const auto& polygon : polygons_) {
    for (const auto& ring : polygon) {
      for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a.z > p.z) != (b.z > p.z) && p.x < (b.x - a.x) * (p.z - a.z) / (b.z - a.z) + a.x) inside = !inside;
      }
    }
  }
  return inside;
}

double WorldMapData::DistanceToCoast(Point p) const {
  double best = INFINITY;
  for (const auto& polygon : polygons_)
    for (const auto& ring : polygon)
      for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) best = std::min(best, SegmentDistance(p, ring[j], ring[i]));
  return best;
}

double WorldMapData::LandArea() const {
  double area = 0;
  for (const auto& polygon : polygons_)
    for (size_t r = 0; r < polygon.size(); ++r) area += (r == 0 ? 1 : -1) * RingArea(polygon[r]);
  return area;
}

// Rows run from north to south, so r grows as z falls from maxZ_. Rounding down matters at the
// west and north edges: -0.3 becomes -1 and is rejected, where a plain cast would give column 0.
int WorldMapData::CellIndex(Point p) const {
  int c = static_cast<int>(std::floor((p.x - minX_) / cell_));
  int r = static_cast<int>(std::floor((maxZ_ - p.z) / cell_));
  if (c < 0 || r < 0 || c >= mask_->width || r >= mask_->height) return -1;
  return r * mask_->width + c;
}

bool WorldMapData::IsLandMask(Point p) const {
  int i = CellIndex(p);
  // Each pixel has four values and the first decides: above 127 is land. A point off the map is
  // not land.
  return i >= 0 && mask_->pixels[4 * i] > 127;
}

std::vector<bool> WorldMapData::WaterReachableFrom(Point from) const {
  const int w = mask_->width, h = mask_->height;
  std::vector<bool> reached(static_cast<size_t>(w) * h, false);
  int start = CellIndex(from);
  if (start < 0 || mask_->pixels[4 * start] > 127) return reached;
  std::deque<int> open{start};
  // Cells are marked when queued, not when taken out, so none enters the queue twice. Water
  // touching just at a corner does not connect. A start on land or off the map returns with
  // nothing reached.
  reached[start] = true;
  while (!open.empty()) {
    int i = open.front();
    open.pop_front();
    int c = i % w, r = i / w;
    const int next[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
      int j = n[1] * w + n[0];
      if (reached[j] || mask_->pixels[4 * j] > 127) continue;
      reached[j] = true;
      open.push_back(j);
    }
  }
  return reached;
}

bool WorldMapData::Reached(const std::vector<bool>& reached, Point p) const {
  int i = CellIndex(p);
  return i >= 0 && reached[i];
}
