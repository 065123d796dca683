#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/EnumField.h"
#include "game/core/enums/BoatName.h"
#include "game/core/enums/FlagsEnum.h"

// One ship of the trials stage: where it starts, how it is sailed, and its livery
// (hull colour, the band or second colour, the hull word and the flag).
struct TrialShip {
  BoatName boat = BoatName::Tanker_Ship_0;
  engine::Vector3 position{0};
  float heading = 0;  // degrees, 0 = north
  float main = 0.6f;  // main lever
  float helm = 0;
  bool customLivery = false;
  engine::Color hullColor = engine::Color::Black();
  engine::Color secondColor = engine::Color::White();
  std::string hullWord;
  engine::Color wordColor = engine::Color::White();
  FlagsEnum flag = FlagsEnum::Tarvik;

  void Fields(engine::FieldVisitor& v) {
    EnumField(v, "boat", boat);
    v.Field("position", position);
    v.Field("heading", heading);
    v.Field("main", main);
    v.Field("helm", helm);
    v.Field("customLivery", customLivery);
    v.Field("hullColor", hullColor);
    v.Field("secondColor", secondColor);
    v.Field("hullWord", hullWord);
    v.Field("wordColor", wordColor);
    EnumField(v, "flag", flag);
  }
};
