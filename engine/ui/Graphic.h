#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class UIPainter;

// Base of everything an interface element draws (images, texts, the colour picker).
// The drawn colour is `color` times the tint a selectable control lays over it.
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  const Color& tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // Draws into `rect`, the element's rectangle in its own space.
  virtual void Paint(UIPainter& painter, const Rect& rect) = 0;
  // Whether a pointer at a local point hits the graphic.
  virtual bool Raycast(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

  void Fields(FieldVisitor& v) override;

 protected:
  Color DrawColor() const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
