#pragma once
#include "engine/math/Gradient.h"
#include "engine/resources/FieldVisitor.h"

// One palette of the day (clear or storm): every gradient runs over hour / 24.
struct DayNightAtmosphereProperties {
  engine::Gradient nightDayColor;     // sun light
  engine::Gradient ambientColor;
  engine::Gradient nightDayFogColor;  // distance fog
  engine::Gradient fogLowColor;       // the low particle fog bank
  engine::Gradient cloudsColor;
  float fogDistance = 3000;           // where the distance fog closes in

  void Fields(engine::FieldVisitor& v) {
    v.Field("nightDayColor", nightDayColor);
    v.Field("ambientColor", ambientColor);
    v.Field("nightDayFogColor", nightDayFogColor);
    v.Field("fogLowColor", fogLowColor);
    v.Field("cloudsColor", cloudsColor);
    v.Field("fogDistance", fogDistance);
  }
};
