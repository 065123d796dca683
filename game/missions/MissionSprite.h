#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/EnumField.h"
#include "game/core/enums/BoatCategory.h"

// The look of a job card for one ship category: the card's band, its colour, and the
// cargo badge with its glyph, so the card tells at a glance which ship the job needs.
struct MissionSprite {
  BoatCategory boatCategory = BoatCategory::Tanker;
  std::string missionBg;
  engine::Color missionColor = engine::Color::White();
  std::string cargoSprite;
  std::string cargoIcon;

  void Fields(engine::FieldVisitor& v) {
    EnumField(v, "boatCategory", boatCategory);
    v.Field("missionBg", missionBg);
    v.Field("missionColor", missionColor);
    v.Field("cargoSprite", cargoSprite);
    v.Field("cargoIcon", cargoIcon);
  }
};
