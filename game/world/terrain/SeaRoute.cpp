#include "game/world/terrain/SeaRoute.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "game/world/terrain/RouteGrid.h"

using engine::Vector2;

namespace {

// Sailing close along a coast costs up to this much more than open water.
constexpr float kCoastPenalty = 3;
// Most routes stay within this many cells of their ends; the others (round a peninsula that
// reaches far beyond both) are searched on the whole map.
constexpr int kNearMargin = 100;

// A* over the grid's water cells; the two end cells may be land (a berth on a quay).
std::vector<int> SearchCells(RouteGrid& grid, int start, int goal) {
  const Vector2 target = grid.Centre(goal);
  std::vector<float> cost(grid.size(), INFINITY);
  std::vector<int> parent(grid.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[size_t(start)] = 0;
  open.push({0, start});
  while (!open.empty()) {
    const auto [estimate, at] = open.top();
    open.pop();
    if (at == goal) break;
    if (estimate - glm::length(grid.Centre(at) - target) > cost[size_t(at)] + 1e-3f) continue;
    const int x = at % grid.width(), y = at / grid.width();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= grid.width() || ny >= grid.height()) continue;
        const int next = ny * grid.width() + nx;
        const float clearance = grid.Clearance(next);
        if (clearance <= 0 && next != goal) continue;
        const float penalty = 1 + kCoastPenalty * std::max(0.0f, 1 - clearance / RouteGrid::kClearance);
        const float step = grid.cell() * ((dx != 0 && dy != 0) ? 1.41421356f : 1.0f) * penalty;
        if (cost[size_t(at)] + step >= cost[size_t(next)]) continue;
        cost[size_t(next)] = cost[size_t(at)] + step;
        parent[size_t(next)] = at;
        open.push({cost[size_t(next)] + glm::length(grid.Centre(next) - target), next});
      }
  }
  std::vector<int> cells;
  if (start != goal && parent[size_t(goal)] < 0) return cells;
  for (int at = goal; at >= 0; at = parent[size_t(at)]) cells.push_back(at);
  std::reverse(cells.begin(), cells.end());
  return cells;
}

// A straight run from a to b that keeps at least `clearance` from the coast, and off land
// however narrow the water it replaces.
bool ClearRun(const RouteGrid& grid, Vector2 a, Vector2 b, float clearance) {
  const float length = glm::length(b - a);
  const int samples = std::max(1, int(length / (grid.cell() * 0.5f)));
  for (int i = 1; i < samples; ++i) {
    const float at = grid.Clearance(a + (b - a) * (float(i) / float(samples)));
    if (at <= 0 || at < clearance) return false;
  }
  return true;
}

// The cells' path cut to its corners: each leg runs as far as it can without coming
// nearer the coast than the cells it replaces did.
std::vector<Vector2> Corners(RouteGrid& grid, const std::vector<int>& cells, Vector2 from, Vector2 to) {
  std::vector<Vector2> points{from};
  for (size_t i = 1; i + 1 < cells.size(); ++i) points.push_back(grid.Centre(cells[i]));
  points.push_back(to);
  std::vector<float> clearance(points.size(), RouteGrid::kClearance);
  for (size_t i = 1; i + 1 < points.size(); ++i) clearance[i] = grid.Clearance(cells[i]);
  std::vector<Vector2> corners;
  for (size_t i = 0; i + 1 < points.size();) {
    size_t reach = i + 1;
    float needed = std::min(clearance[i], clearance[i + 1]);
    for (size_t j = i + 2; j < points.size(); ++j) {
      const float tighter = std::min(needed, clearance[j]);
      if (!ClearRun(grid, points[i], points[j], tighter - grid.cell() * 0.5f)) break;
      reach = j;
      needed = tighter;
    }
    corners.push_back(points[reach]);
    i = reach;
  }
  return corners;
}

}  // namespace

std::vector<Vector2> SeaRoute::Plan(const LandMask& mask, Vector2 from, Vector2 to) {
  for (const int margin : {kNearMargin, std::max(mask.columns(), mask.rows())}) {
    RouteGrid grid(mask, from, to, margin);
    const std::vector<int> cells = SearchCells(grid, grid.Index(from), grid.Index(to));
    if (!cells.empty()) return Corners(grid, cells, from, to);
  }
  return {to};
}

float SeaRoute::Length(Vector2 from, const std::vector<Vector2>& corners) {
  float length = 0;
  for (const Vector2& corner : corners) {
    length += glm::length(corner - from);
    from = corner;
  }
  return length;
}

bool SeaRoute::InSight(const LandMask& mask, Vector2 a, Vector2 b) {
  const float step = mask.cellSize() * 0.5f;
  const int samples = std::max(1, int(glm::length(b - a) / step));
  for (int i = 1; i < samples; ++i) {
    const Vector2 p = a + (b - a) * (float(i) / float(samples));
    if (mask.IsLand(p.x, p.y)) return false;
  }
  return true;
}
