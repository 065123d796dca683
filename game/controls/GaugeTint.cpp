/*
 * Writes a level to a gauge's slider and colours its fill, stopping quietly where a part is
 * absent.
 */
#include "game/controls/GaugeTint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

void GaugeTint::Show(const ConsumableProperties& gauge, float fraction) {
  engine::ui::Slider* slider = gauge.slider.get();
  if (!slider) return;
  slider->SetValueWithoutNotify(fraction);
  engine::ui::RectTransform* fill = slider->fillRect();
  auto* image = fill ? fill->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
  if (!image) return;
  // The colour is captured once, before red is first applied, so each gauge needs its own
  // GaugeTint.
  if (!normal_) normal_ = image->color();
  image->SetColor(fraction < kLow ? kLowColor : *normal_);
}
