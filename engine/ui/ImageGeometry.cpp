#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"

namespace engine::ui {

void ImageGeometry::Simple(UIMesh& mesh, const Rect& r, const UvRect& uv, const Color& color) {
  mesh.AddQuad(r, uv, color);
}

namespace {

constexpr int kSides = 16;  // the square's corners fall on the polygon's spokes
constexpr float kPi = 3.14159265f;
// A hole smaller than this saves less fill than its extra triangles cost.
constexpr float kSmallestHole = 0.3f;

// Spoke k of the polygon, pointing at (cos, sin) of k * 360° / kSides.
Vector2 Spoke(int k) {
  const float a = float(k) * 2.0f * kPi / float(kSides);
  return {std::cos(a), std::sin(a)};
}

// Two border widths that together fit inside `length`.
void FitBorders(float length, float& lo, float& hi) {
  const float total = lo + hi;
  if (total > length && total > 0) {
    const float k = std::max(length, 0.0f) / total;
    lo *= k;
    hi *= k;
  }
}

}  // namespace

void ImageGeometry::Trimmed(UIMesh& mesh, const Rect& r, const UvRect& uv, const SpriteShape& shape,
                            const Color& color) {
  if (shape.clearOutside <= shape.clearInside) return;  // nothing to see
  // A polygon around a circle of radius R has its corners at R / cos(half a side's angle).
  const float outer = shape.clearOutside / std::cos(kPi / float(kSides));
  const bool round = outer < std::sqrt(2.0f), hollow = shape.clearInside >= kSmallestHole;
  if (!round && !hollow) return Simple(mesh, r, uv, color);
  const Vector2 centre = r.center(), half = r.size() * 0.5f;
  auto add = [&](Vector2 unit) {
    const Vector2 p = centre + unit * half;
    mesh.vertices.push_back({p, uv.At(r, p), color});
    return uint32_t(mesh.vertices.size() - 1);
  };
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); };
  // The outline is the polygon cut by the rectangle; each spoke's sector of it lies along one side.
  auto onSquare = [](Vector2 d) { return d / std::max(std::abs(d.x), std::abs(d.y)); };
  auto rim = [&](int k) {
    const Vector2 d = Spoke(k), square = onSquare(d);
    return glm::length(square) < outer ? square : d * outer;
  };
  const uint32_t middle = hollow ? 0 : add({0, 0});
  for (int k = 0; k < kSides; ++k) {
    const Vector2 a = rim(k), b = rim(k + 1);
    const uint32_t ia = add(a), ib = add(b);
    const uint32_t ja = hollow ? add(Spoke(k) * shape.clearInside) : middle;
    const uint32_t jb = hollow ? add(Spoke(k + 1) * shape.clearInside) : middle;
    // Where the polygon's edge leaves the rectangle inside this sector, the outline bends.
    const Vector2 mid = Spoke(k) + Spoke(k + 1);
    const int axis = std::abs(mid.x) > std::abs(mid.y) ? 0 : 1;
    const float side = mid[axis] > 0 ? 1.0f : -1.0f;
    const Vector2 pa = Spoke(k) * outer, pb = Spoke(k + 1) * outer;
    const bool aOut = std::abs(pa[axis]) > 1 && pa[axis] * side > 0, bOut = std::abs(pb[axis]) > 1 && pb[axis] * side > 0;
    if (aOut != bOut) {
      const float t = (side - pa[axis]) / (pb[axis] - pa[axis]);
      const uint32_t ix = add(pa + (pb - pa) * t);
      triangle(ia, ix, ja);
      triangle(ix, ib, jb);
      if (hollow) triangle(ix, jb, ja);
    } else {
      triangle(ia, ib, jb);
      if (hollow) triangle(ia, jb, ja);
    }
  }
}

void ImageGeometry::Sliced(UIMesh& mesh, const Rect& r, const UvRect& uv, Vector4 border, Vector4 uvBorder,
                           bool fillCenter, const Color& color) {
  FitBorders(r.width(), border.x, border.z);
  FitBorders(r.height(), border.y, border.w);
  const float xs[4] = {r.min.x, r.min.x + border.x, r.max.x - border.z, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + border.y, r.max.y - border.w, r.max.y};  // bottom to top
  const float us[4] = {uv.topLeft.x, uv.topLeft.x + uvBorder.x, uv.bottomRight.x - uvBorder.z, uv.bottomRight.x};
  const float vs[4] = {uv.bottomRight.y, uv.bottomRight.y - uvBorder.y, uv.topLeft.y + uvBorder.w, uv.topLeft.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (!fillCenter && row == 1 && col == 1) continue;
      mesh.AddQuad({{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}},
                   {{us[col], vs[row + 1]}, {us[col + 1], vs[row]}}, color);
    }
}

void ImageGeometry::Filled(UIMesh& mesh, const Rect& r, const UvRect& uv, FillMethod method, float amount,
                           int origin, bool clockwise, const Color& color) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return;
  switch (method) {
    case FillMethod::Horizontal: return Linear(mesh, r, uv, 0, origin == 1, amount, color);
    case FillMethod::Vertical: return Linear(mesh, r, uv, 1, origin == 1, amount, color);
    case FillMethod::Radial360: return Radial(mesh, r, uv, amount, origin, clockwise, color);
  }
}

void ImageGeometry::Linear(UIMesh& mesh, const Rect& r, const UvRect& uv, int axis, bool fromMax, float amount,
                           const Color& color) {
  Rect part = r;
  const float length = r.size()[axis] * amount;
  if (fromMax)
    part.min[axis] = r.max[axis] - length;
  else
    part.max[axis] = r.min[axis] + length;
  mesh.AddQuad(part, {uv.At(r, {part.min.x, part.max.y}), uv.At(r, {part.max.x, part.min.y})}, color);
}

void ImageGeometry::Radial(UIMesh& mesh, const Rect& r, const UvRect& uv, float amount, int origin, bool clockwise,
                           const Color& color) {
  // Work on the square [-1,1]²: the start direction points at the middle of an edge,
  // so the corners lie at 45°, 135°, 225° and 315° from it.
  static const Vector2 kStart[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const Vector2 start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360.0f;
  auto pointAt = [&](float degrees) {
    const float a = (clockwise ? -degrees : degrees) * 3.14159265f / 180.0f;
    const Vector2 d{start.x * std::cos(a) - start.y * std::sin(a), start.x * std::sin(a) + start.y * std::cos(a)};
    const Vector2 onSquare = d / std::max(std::abs(d.x), std::abs(d.y));
    return r.center() + onSquare * r.size() * 0.5f;
  };
  std::vector<float> angles = {0};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
    if (corner < sweep) angles.push_back(corner);
  angles.push_back(sweep);

  const auto base = uint32_t(mesh.vertices.size());
  mesh.vertices.push_back({r.center(), uv.At(r, r.center()), color});
  for (float angle : angles) {
    const Vector2 p = pointAt(angle);
    mesh.vertices.push_back({p, uv.At(r, p), color});
  }
  for (uint32_t i = 1; i < uint32_t(angles.size()); ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + i);
    mesh.indices.push_back(base + i + 1);
  }
}

}  // namespace engine::ui
