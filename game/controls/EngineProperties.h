#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controls/AccelerationScript.h"

// One engine lever of the driving interface: the lever, its caption, its RPM readout
// and the LED that shows whether the engine is running.
struct EngineProperties {
  engine::Ref<AccelerationScript> accScript;
  engine::Ref<engine::ui::Text> name;
  engine::Ref<engine::ui::Text> rpm;
  engine::Ref<engine::ui::Image> leverLED;
  std::string moveLEDSprite;
  std::string stopLEDSprite;

  void Fields(engine::FieldVisitor& v) {
    v.Field("accScript", accScript);
    v.Field("name", name);
    v.Field("rpm", rpm);
    v.Field("leverLED", leverLED);
    v.Field("moveLEDSprite", moveLEDSprite);
    v.Field("stopLEDSprite", stopLEDSprite);
  }
};
