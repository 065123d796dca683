#pragma once
#include "engine/core/Ref.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A gauge of the driving interface (fuel, hull): a 0..1 bar and its caption.
struct ConsumableProperties {
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Text> name;

  void Fields(engine::FieldVisitor& v) {
    v.Field("slider", slider);
    v.Field("name", name);
  }
};
