/*
 * Groups the sky's curves and gradients as plain data and hands each to a visitor under a fixed
 * name. The two kinds take different inputs: at 18 o'clock a curve is read at 18, a gradient at
 * 0.75.
 */
#pragma once
#include "game/environment/AuthoredCurve.h"
#include "engine/math/Gradient.h"
#include "engine/resources/FieldVisitor.h"

// The sky material's look through the day: curves over the hour, gradients over hour / 24.
struct SkyProperties {
  AuthoredCurve skyGradientCurve;
  AuthoredCurve sunSizeCurve;
  engine::Gradient sunTintColor;
  engine::Gradient skyTopColor;
  engine::Gradient skyMiddleColor;
  engine::Gradient skyEquatorColor;
  engine::Gradient skyGroundColor;

  void Fields(engine::FieldVisitor& v) {
    v.Field("skyGradientCurve", skyGradientCurve);
    v.Field("sunSizeCurve", sunSizeCurve);
    v.Field("sunTintColor", sunTintColor);
    v.Field("skyTopColor", skyTopColor);
    v.Field("skyMiddleColor", skyMiddleColor);
    v.Field("skyEquatorColor", skyEquatorColor);
    v.Field("skyGroundColor", skyGroundColor);
  }
};
