/*
 * Collects quads as one indexed triangle list, so that many of them can be handed to the painter
 * in a single call.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UvRect.h"

namespace engine::ui {

// Triangles in an element's own space, built before they go to the painter.
struct UIMesh {
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;

  void AddQuad(const Rect& r, const UvRect& uv, const Color& color) {
    // Taken before the corners are added, so the indices point at this quad's own vertices: a
    // second quad starts at 4 and uses 4, 5, 6 and 4, 6, 7.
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
