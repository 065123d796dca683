#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light shining along its object's +Z (directional and spot lights) or all round
// (point lights, which reach `range` metres). A draw takes up to 8 lights: the
// directional ones first, then the nearest of the others that reach it.
class Light : public Component {
 public:
  static constexpr int kMaxPerDraw = 8;

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;  // degrees across the cone

  void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
