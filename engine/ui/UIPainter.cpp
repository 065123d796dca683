/*
 * Converts geometry from an element's local space to draw list pixels. SetTransform and SetClip
 * set the state for what follows, and Quad passes through Triangles, which maps the vertices at
 * once, so later changes don't touch geometry already added.
 */
#include "engine/ui/UIPainter.h"

#include <cmath>
#include <glm/matrix.hpp>

#include "engine/ui/Affine.h"

namespace engine::ui {

UIPainter::UIPainter(DrawList2D& list, Vector2 screen) : list_(list), screen_(screen) {}

// Pops a clip that is still pushed, so the list's clip stack is left balanced; the list has to
// outlive the painter.
UIPainter::~UIPainter() { SetClip(std::nullopt); }

void UIPainter::SetTransform(const glm::mat3& toScreen, float alpha) {
  toScreen_ = toScreen;
  fromScreen_ = glm::inverse(toScreen);
  alpha_ = alpha;
}

void UIPainter::SetClip(const std::optional<Rect>& clip) {
  if (clip == clip_) return;
  // The old clip goes before the new one is pushed, so this painter holds at most one on the stack
  // and clips replace each other rather than nest.
  if (clipPushed_) list_.PopClip();
  clipPushed_ = clip.has_value();
  clip_ = clip;
  // Flips y: on a screen 1080 high, a clip whose top is at 1000 starts 80 pixels down.
  if (clip) list_.PushClip({clip->min.x, screen_.y - clip->max.y, clip->width(), clip->height()});
}

float UIPainter::pixelScale() const { return Affine::ScaleOf(toScreen_); }

Vector2 UIPainter::PixelSnapped(Vector2 p) const {
  // These terms are nonzero when the axes are turned or skewed.
  if (toScreen_[0].y != 0 || toScreen_[1].x != 0) return p;
  const Vector2 screen = Affine::Point(toScreen_, p);
  return Affine::Point(fromScreen_, {std::round(screen.x), std::round(screen.y)});
}

Vertex2D UIPainter::ToScreen(const Vertex2D& v) const {
  const Vector2 p = Affine::Point(toScreen_, v.position);
  Color c = v.color;
  c.a *= alpha_;
  return {{p.x, screen_.y - p.y}, v.uv, c};
}

void UIPainter::Quad(const Rect& r, Vector2 uvTopLeft, Vector2 uvBottomRight, const Color& color,
                     const std::shared_ptr<const Picture>& texture) {
  Triangles({{{r.min.x, r.max.y}, uvTopLeft, color},
             {{r.max.x, r.max.y}, {uvBottomRight.x, uvTopLeft.y}, color},
             {{r.max.x, r.min.y}, uvBottomRight, color},
             {{r.min.x, r.min.y}, {uvTopLeft.x, uvBottomRight.y}, color}},
            {0, 1, 2, 0, 2, 3}, texture);
}

void UIPainter::Triangles(std::vector<Vertex2D> vertices, const std::vector<uint32_t>& indices,
                          const std::shared_ptr<const Picture>& texture) {
  if (vertices.empty() || indices.empty()) return;
  // The vertices were taken by value, so they can be rewritten in place.
  for (Vertex2D& v : vertices) v = ToScreen(v);
  list_.AddTriangles(vertices, indices, texture);
}

}  // namespace engine::ui
