/*
 * Multiplies colour by tint channel by channel, alpha included, and shows the field visitor
 * everything except the tint.
 */
#include "engine/ui/Graphic.h"

#include "engine/resources/FieldVisitor.h"

namespace engine::ui {

Color Graphic::DrawColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

void Graphic::Fields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("raycastTarget", raycastTarget_);
}

}  // namespace engine::ui
