#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Where a rectangle's corners sample the picture: uv (0,0) is the picture's top-left.
struct UvRect {
  Vector2 topLeft{0, 0};
  Vector2 bottomRight{1, 1};

  // The uv at a point of r (y up), mapping r linearly onto this uv rectangle.
  Vector2 At(const Rect& r, Vector2 p) const {
    const float fx = r.width() > 0 ? (p.x - r.min.x) / r.width() : 0;
    const float fy = r.height() > 0 ? (r.max.y - p.y) / r.height() : 0;
    return topLeft + (bottomRight - topLeft) * Vector2(fx, fy);
  }
};

// Triangles in an element's own space, built before they go to the painter.
struct UIMesh {
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;

  void AddQuad(const Rect& r, const UvRect& uv, const Color& color) {
    const auto base = uint32_t(vertices.size());
    vertices.push_back({{r.min.x, r.max.y}, uv.topLeft, color});
    vertices.push_back({{r.max.x, r.max.y}, {uv.bottomRight.x, uv.topLeft.y}, color});
    vertices.push_back({{r.max.x, r.min.y}, uv.bottomRight, color});
    vertices.push_back({{r.min.x, r.min.y}, {uv.topLeft.x, uv.bottomRight.y}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  }
  size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine::ui
