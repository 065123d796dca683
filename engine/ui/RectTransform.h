#pragma once
#include <glm/mat3x3.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The rectangle of an interface element inside its parent's rectangle. Anchors are
// fractions of the parent's rectangle; the object's Transform localPosition is the
// offset of the pivot from the anchors' reference point, so anything that moves
// localPosition (tweens, animations) moves the element. localScale and the rotation
// about the view axis apply around the pivot. Units are canvas units, y up.
class RectTransform final : public Component {
 public:
  // An element's rectangle in its own space (the pivot at the origin) and the map
  // from that space to screen pixels (origin bottom-left, like pointer positions).
  struct Geometry {
    Rect rect;
    glm::mat3 toScreen{1.0f};
  };

  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  Rect rect() const { return Resolve(*gameObject()).rect; }
  float width() const { return rect().width(); }
  float height() const { return rect().height(); }
  glm::mat3 localToScreen() const { return Resolve(*gameObject()).toScreen; }

  // The pivot on the screen, in pixels from the bottom-left corner.
  Vector2 ScreenPosition() const;
  // Moves the element so its pivot lands on the given screen point.
  void SetScreenPosition(Vector2 screen);
  Vector2 ScreenToLocal(Vector2 screen) const;
  bool ContainsScreenPoint(Vector2 screen) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Places the element on `target`, a rectangle in its parent's space, by changing
  // its size and position (its anchors and pivot stay).
  void SetRectInParent(const Rect& parentRect, const Rect& target);

  // The geometry of any object under a canvas, with or without a RectTransform (an
  // object without one fills its parent).
  static Geometry Resolve(const GameObject& object);
  static Geometry ChildGeometry(const Geometry& parent, const GameObject& child);

  void Fields(FieldVisitor& v) override;

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine::ui
