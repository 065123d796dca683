/*
 * Adds reusable architectural shapes to a mesh the caller is building, breaking them down into the
 * builder's quads, triangles, bars and solids. The shapes take the builder's current colour, so
 * the caller sets the paint first. The window rows are the exception: they switch to a lamp colour
 * and put the old one back at the end.
 */
#include "game/world/buildings/BuildingKit.h"

#include <cmath>

using engine::Vector3;

namespace {
constexpr float kTau = 6.2831853f;

// The height comes from y alone and c.y is ignored, so callers add base.y themselves.
Vector3 Ring(const Vector3& c, float radius, float angle, float y) {
  return {c.x + radius * std::cos(angle), y, c.z + radius * std::sin(angle)};
}
}  // namespace

void BuildingKit::Windows(MeshBuilder& b, const Vector3& center, const Vector3& size, float base, int floors,
                          float spacing) {
  const engine::Color wall = b.color;
  Lamp(b, 0.16f, 0.2f, 0.26f);
  // With size.y 2.2 and two floors each floor gets 1.0, so the panes span 0.25 to 0.75 and 1.25 to
  // 1.75 above base.
  const float floorHeight = (size.y - 0.2f) / float(floors);
  for (int side = 0; side < 4; ++side) {
    const bool alongX = side < 2;
    const float sign = side % 2 ? 1.f : -1.f;
    const float length = alongX ? size.x : size.z;
    // The extra 0.02 holds the panes just off the wall, so the two surfaces do not flicker through
    // each other.
    const float offset = (alongX ? size.z : size.x) * 0.5f + 0.02f;
    // The division rounds down, so a wall of 5 at spacing 1.2 gets 4 columns; a wall shorter than
    // the spacing still gets one.
    const int columns = std::max(1, int(length / spacing));
    for (int f = 0; f < floors; ++f) {
      const float y0 = base + 0.25f + floorHeight * float(f), y1 = y0 + floorHeight * 0.5f;
      for (int c = 0; c < columns; ++c) {
        const float t = -length * 0.5f + (float(c) + 0.5f) * length / float(columns);
        // This is half the pane's width: a column 1 wide gives 0.3, a pane of 0.6, so neighbouring
        // panes never touch.
        const float w = std::min(0.35f, length / float(columns) * 0.3f);
        auto at = [&](float u, float y) {
          return alongX ? Vector3(center.x + u, y, center.z + sign * offset)
                        : Vector3(center.x + sign * offset, y, center.z + u);
        };
        b.Quad(at(t - w, y0), at(t + w, y0), at(t + w, y1), at(t - w, y1), Vector3(center.x, y0, center.z));
      }
    }
  }
  b.color = wall;
}

void BuildingKit::GableRoof(MeshBuilder& b, const Vector3& c, float width, float depth, float eaves, float rise) {
  const float hx = width * 0.5f + 0.1f, hz = depth * 0.5f + 0.1f;
  // The top four corners form a strip only 0.001 deep, which gives a ridge while still supplying
  // the eight corners of a solid. The 0.1 in hx and hz is the overhang past the walls.
  b.Solid({Vector3(c.x - hx, eaves, c.z - hz), Vector3(c.x + hx, eaves, c.z - hz), Vector3(c.x + hx, eaves, c.z + hz),
           Vector3(c.x - hx, eaves, c.z + hz), Vector3(c.x - hx, eaves + rise, c.z), Vector3(c.x + hx, eaves + rise, c.z),
           Vector3(c.x + hx, eaves + rise, c.z + 0.001f), Vector3(c.x - hx, eaves + rise, c.z + 0.001f)},
          false);
}

void BuildingKit::Cylinder(MeshBuilder& b, const Vector3& base, float radius, float height, int sides) {
  b.Bar(base, base + Vector3(0, height, 0), radius, sides);
}

void BuildingKit::Dome(MeshBuilder& b, const Vector3& base, float radius, int rings, int sides) {
  const Vector3 inside = base + Vector3(0, radius * 0.3f, 0);
  for (int r = 0; r < rings; ++r) {
    // The angles climb a quarter turn from rim to top, 18 degrees a ring with five rings. In the
    // last ring the upper corners meet at the top, and no floor is added below.
    const float p0 = kTau / 4 * float(r) / float(rings), p1 = kTau / 4 * float(r + 1) / float(rings);
    for (int s = 0; s < sides; ++s) {
      const float a0 = kTau * float(s) / float(sides), a1 = kTau * float(s + 1) / float(sides);
      const Vector3 q0 = Ring(base, radius * std::cos(p0), a0, base.y + radius * std::sin(p0));
      const Vector3 q1 = Ring(base, radius * std::cos(p0), a1, base.y + radius * std::sin(p0));
      const Vector3 q2 = Ring(base, radius * std::cos(p1), a1, base.y + radius * std::sin(p1));
      const Vector3 q3 = Ring(base, radius * std::cos(p1), a0, base.y + radius * std::sin(p1));
      b.Quad(q0, q1, q2, q3, inside);
    }
  }
}

void BuildingKit::Cone(MeshBuilder& b, const Vector3& base, float radius, float height, int sides) {
  const Vector3 tip = base + Vector3(0, height, 0), inside = base + Vector3(0, height * 0.25f, 0);
  for (int s = 0; s < sides; ++s) {
    const float a0 = kTau * float(s) / float(sides), a1 = kTau * float(s + 1) / float(sides);
    b.Triangle(Ring(base, radius, a0, base.y), Ring(base, radius, a1, base.y), tip, inside);
  }
}
