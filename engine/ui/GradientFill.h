#pragma once
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A rectangle shading from one colour at its top to another at its bottom, drawn with the
// corner colours alone: no picture to sample, so a wide shade costs little fill. Both
// colours are multiplied by the graphic's colour.
class GradientFill final : public Graphic {
 public:
  Color topColor = Color::White();
  Color bottomColor{1, 1, 1, 0};

  void Paint(UIPainter& painter, const Rect& rect) override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine::ui
