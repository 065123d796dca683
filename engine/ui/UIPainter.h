#pragma once
#include <glm/mat3x3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// What a graphic draws with: it takes geometry in the element's own space (canvas
// units, y up), maps it to the screen, applies the canvas-group alpha and appends it
// to the draw list (pixels, origin top-left, y down).
class UIPainter {
 public:
  UIPainter(DrawList2D& list, Vector2 screen);
  ~UIPainter();
  UIPainter(const UIPainter&) = delete;
  UIPainter& operator=(const UIPainter&) = delete;

  void SetTransform(const glm::mat3& toScreen, float alpha);
  // Clip in screen pixels, origin bottom-left; nullopt draws unclipped.
  void SetClip(const std::optional<Rect>& clip);
  // Screen pixels per local unit (for baking text at its real size).
  float pixelScale() const;
  // The local point nearest to p that lands on a whole screen pixel, when nothing is
  // turned (so glyphs baked on whole pixels stay sharp); p itself otherwise.
  Vector2 PixelSnapped(Vector2 p) const;

  // uv (0,0) is the picture's top-left corner; the quad's top edge is r.max.y.
  void Quad(const Rect& r, Vector2 uvTopLeft, Vector2 uvBottomRight, const Color& color,
            const std::shared_ptr<const Picture>& texture);
  // Vertices in local space; indices relative to the first of them.
  void Triangles(std::vector<Vertex2D> vertices, const std::vector<uint32_t>& indices,
                 const std::shared_ptr<const Picture>& texture);

 private:
  Vertex2D ToScreen(const Vertex2D& v) const;

  DrawList2D& list_;
  Vector2 screen_;
  glm::mat3 toScreen_{1.0f};
  glm::mat3 fromScreen_{1.0f};
  float alpha_ = 1;
  std::optional<Rect> clip_;
  bool clipPushed_ = false;
};

}  // namespace engine::ui
