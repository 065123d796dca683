/*
 * Paints one quad whose upper and lower corner pairs carry different colours, leaving the shade
 * between them to interpolation across the triangles.
 */
#include "engine/ui/GradientFill.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(GradientFill);

void GradientFill::Paint(UIPainter& painter, const Rect& rect) {
  const Color top = Times(topColor, DrawColor()), bottom = Times(bottomColor, DrawColor());
  // Corners run from top left round to bottom left, y up, so both triangles share the diagonal
  // from corner 0 to corner 2.
  painter.Triangles({{{rect.min.x, rect.max.y}, {0, 0}, top},
                     {{rect.max.x, rect.max.y}, {1, 0}, top},
                     {{rect.max.x, rect.min.y}, {1, 1}, bottom},
                     {{rect.min.x, rect.min.y}, {0, 1}, bottom}},
                    {0, 1, 2, 0, 2, 3}, nullptr);
}

void GradientFill::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("topColor", topColor);
  v.Field("bottomColor", bottomColor);
}

}  // namespace engine::ui
