#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/FieldVisitor.h"
#include "game/screens/MyButton.h"

// A button of the driving interface that shows a pressed face while held (or, for the
// lights, while they are on).
struct ButtonProperties {
  engine::Ref<MyButton> button;
  std::string downSprite;
  std::string upSprite;
  bool switchable = true;

  void Fields(engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("downSprite", downSprite);
    v.Field("upSprite", upSprite);
    v.Field("switchable", switchable);
  }
};
