#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace engine {

// Screen-space geometry for one frame of the interface: textured, coloured triangles
// in pixels (origin top-left, y down), grouped into commands that share a texture and
// a clip rectangle. The UI fills it; the renderer draws it over the 3-D scene.
struct Vertex2D {
  Vector2 position;
  Vector2 uv;
  Color color;
};

struct ClipRect {
  float x = 0, y = 0, width = -1, height = -1;  // width < 0: no clipping
  bool enabled() const { return width >= 0; }
  bool operator==(const ClipRect&) const = default;
};

struct DrawCommand2D {
  // The picture sampled; null draws plain colour. Pictures are uploaded once and kept
  // while the Image lives, so reuse the same Image for the same picture.
  std::shared_ptr<const Image> texture;
  ClipRect clip;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class DrawList2D {
 public:
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCommand2D> commands;

  void Clear();
  // Axis-aligned quad; uv (0,0) is the picture's top-left.
  void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color,
               const std::shared_ptr<const Image>& texture);
  // Arbitrary triangles (rotated quads, radial fills): indices are relative to the
  // first of the given vertices.
  void AddTriangles(const std::vector<Vertex2D>& verts, const std::vector<uint32_t>& localIndices,
                    const std::shared_ptr<const Image>& texture);
  void PushClip(const ClipRect& clip);
  void PopClip();

 private:
  DrawCommand2D& CommandFor(const std::shared_ptr<const Image>& texture);
  std::vector<ClipRect> clipStack_;
};

// Whatever draws into the interface layer each frame (the UI canvases, debugging
// overlays) registers a source; the renderer calls the sources in order of `order`.
class DrawList2DSources {
 public:
  using Source = std::function<void(DrawList2D& list, Vector2 screenSize)>;
  static void Add(int order, Source source);
  static void Fill(DrawList2D& list, Vector2 screenSize);
};

}  // namespace engine
