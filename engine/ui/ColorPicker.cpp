/*
 * Lets a pointer choose a colour and draws the controls for it, with hsv_ as the single state that
 * both sides share. A press decides which part is grabbed, and Pick then turns each pointer
 * position into local coordinates and passes new values through SetHsv, which clamps, stores and
 * raises the event. Painting derives the square, the bar and the marks from hsv_ again each time.
 * Alpha is kept beside it and changes only when a whole colour is set.
 */
#include "engine/ui/ColorPicker.h"

#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Affine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(ColorPicker);

namespace {

constexpr int kSquareStrips = 16;  // enough that the square's shading looks smooth
constexpr float kMarkRadius = 18;
constexpr const char* kRing = "gen:circle?radius=32&border=6";

}  // namespace

void ColorPicker::SetColor(const Color& color) {
  // Unlike SetHsv, this raises the event even when the colour is the same as before.
  SetHsvFromRgb(color);
  onColorChanged.Invoke(GetColor());
}

void ColorPicker::SetHsvFromRgb(const Color& color) {
  // The current hue and saturation go in as hints, so setting a grey leaves the square on the hue
  // it was showing.
  hsv_ = ColorHsv::FromRgb(color, hsv_.h, hsv_.s);
  alpha_ = color.a;
}

void ColorPicker::SetHsv(const ColorHsv& hsv) {
  // Hue is clamped, not wrapped: dragging past the top of the bar stays at 1 instead of jumping to
  // 0 at the bottom.
  const ColorHsv clamped{Mathf::Clamp01(hsv.h), Mathf::Clamp01(hsv.s), Mathf::Clamp01(hsv.v)};
  // A drag held beyond an edge clamps to the same values and raises no further events.
  if (clamped.h == hsv_.h && clamped.s == hsv_.s && clamped.v == hsv_.v) return;
  hsv_ = clamped;
  onColorChanged.Invoke(GetColor());
}

Rect ColorPicker::SquareRect(const Rect& rect) const {
  Rect square = rect;
  // In a rect from x 0 to 400 with the default sizes the square spans 0 to 328 and the bar 352 to
  // 400. In a rect too narrow for both, the square shrinks to zero width instead of turning inside
  // out.
  square.max.x = std::max(rect.min.x, rect.max.x - hueBarWidth_ - spacing_);
  return square;
}

Rect ColorPicker::HueRect(const Rect& rect) const {
  Rect bar = rect;
  bar.min.x = std::max(rect.min.x, rect.max.x - hueBarWidth_);
  return bar;
}

void ColorPicker::Pick(const PointerEventData& data) {
  const RectTransform::Geometry g = RectTransform::Resolve(*gameObject());
  const Vector2 local = Affine::Point(glm::inverse(g.toScreen), data.position);
  if (grabbed_ == Part::Square) {
    const Rect square = SquareRect(g.rect);
    // The floor on the size avoids a division by zero when the square has collapsed. At 82 units
    // into a width of 328 the saturation is 0.25.
    const Vector2 f = (local - square.min) / glm::max(square.size(), Vector2(1e-3f));
    SetHsv({hsv_.h, f.x, f.y});
  } else if (grabbed_ == Part::Hue) {
    const Rect bar = HueRect(g.rect);
    SetHsv({(local.y - bar.min.y) / std::max(bar.height(), 1e-3f), hsv_.s, hsv_.v});
  }
}

void ColorPicker::OnPointerDown(PointerEventData& data) {
  // Cleared first, so that after a press in the gap or under a blocked group, later drags find no
  // part and pick nothing.
  grabbed_ = Part::None;
  if (!CanvasGroup::AllowsInteraction(*gameObject())) return;
  const RectTransform::Geometry g = RectTransform::Resolve(*gameObject());
  const Vector2 local = Affine::Point(glm::inverse(g.toScreen), data.position);
  if (SquareRect(g.rect).Contains(local))
    grabbed_ = Part::Square;
  else if (HueRect(g.rect).Contains(local))
    grabbed_ = Part::Hue;
  Pick(data);
}

// Makes the drag start with the first movement, so small adjustments are not swallowed by the
// threshold.
void ColorPicker::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void ColorPicker::OnDrag(PointerEventData& data) {
  // Asked again on each drag, since a group may be switched off while the pointer is held. The
  // position isn't tested against the parts: the grabbed one keeps following the pointer outside
  // its edges.
  if (CanvasGroup::AllowsInteraction(*gameObject())) Pick(data);
}

void ColorPicker::PaintSquare(UIPainter& painter, const Rect& square) const {
  // Colour = value * lerp(white, hue, saturation): exact at the vertices, and the
  // narrow strips keep the interpolation in between close to it.
  const Color tint = DrawColor();
  const Color black = Times({0, 0, 0, 1}, tint);
  UIMesh mesh;
  for (int i = 0; i < kSquareStrips; ++i) {
    const float s0 = float(i) / kSquareStrips, s1 = float(i + 1) / kSquareStrips;
    const float x0 = Mathf::LerpUnclamped(square.min.x, square.max.x, s0);
    const float x1 = Mathf::LerpUnclamped(square.min.x, square.max.x, s1);
    // Taken before the four pushes, so the indices below refer to this strip's own corners: 0 for
    // the first strip, 4 for the second.
    const auto base = uint32_t(mesh.vertices.size());
    mesh.vertices.push_back({{x0, square.max.y}, {0, 0}, Times(ColorHsv::ToRgb({hsv_.h, s0, 1}), tint)});
    mesh.vertices.push_back({{x1, square.max.y}, {0, 0}, Times(ColorHsv::ToRgb({hsv_.h, s1, 1}), tint)});
    mesh.vertices.push_back({{x1, square.min.y}, {0, 0}, black});
    mesh.vertices.push_back({{x0, square.min.y}, {0, 0}, black});
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + k);
  }
  painter.Triangles(std::move(mesh.vertices), mesh.indices, nullptr);
}

void ColorPicker::PaintHueBar(UIPainter& painter, const Rect& bar) const {
  const Color tint = DrawColor();
  UIMesh mesh;
  // Seven rows bound six bands. Between multiples of 1/6 only one RGB channel changes, and
  // linearly, so blending the vertex colours gives the exact hues; the last row returns to red.
  for (int i = 0; i <= 6; ++i) {
    const float y = Mathf::LerpUnclamped(bar.min.y, bar.max.y, float(i) / 6);
    const Color c = Times(ColorHsv::ToRgb({float(i % 6) / 6, 1, 1}), tint);
    mesh.vertices.push_back({{bar.min.x, y}, {0, 0}, c});
    mesh.vertices.push_back({{bar.max.x, y}, {0, 0}, c});
  }
  for (uint32_t i = 0; i < 6; ++i)
    for (uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u}) mesh.indices.push_back(i * 2 + k);
  painter.Triangles(std::move(mesh.vertices), mesh.indices, nullptr);
}

void ColorPicker::PaintMarks(UIPainter& painter, const Rect& square, const Rect& bar) const {
  const auto ring = SpriteLibrary::Load(kRing);
  const Vector2 at = square.PointAt({hsv_.s, hsv_.v});
  const Color white = Times(Color::White(), DrawColor()), shade = Times({0, 0, 0, 0.5f}, DrawColor());
  if (ring) {
    painter.Quad({at - Vector2(kMarkRadius + 2), at + Vector2(kMarkRadius + 2)}, {0, 0}, {1, 1}, shade, ring->image);
    painter.Quad({at - Vector2(kMarkRadius), at + Vector2(kMarkRadius)}, {0, 0}, {1, 1}, white, ring->image);
  }
  const float y = Mathf::LerpUnclamped(bar.min.y, bar.max.y, hsv_.h);
  // The larger dark quad goes first and shows as an outline around the white one.
  painter.Quad({{bar.min.x - 6, y - 6}, {bar.max.x + 6, y + 6}}, {0, 0}, {1, 1}, shade, nullptr);
  painter.Quad({{bar.min.x - 4, y - 3}, {bar.max.x + 4, y + 3}}, {0, 0}, {1, 1}, white, nullptr);
}

void ColorPicker::Paint(UIPainter& painter, const Rect& rect) {
  const Rect square = SquareRect(rect), bar = HueRect(rect);
  PaintSquare(painter, square);
  PaintHueBar(painter, bar);
  PaintMarks(painter, square, bar);
}

void ColorPicker::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("hueBarWidth", hueBarWidth_);
  v.Field("spacing", spacing_);
}

}  // namespace engine::ui
