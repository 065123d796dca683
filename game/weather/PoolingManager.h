#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/weather/WeatherCloudsProperties.h"

namespace engine {
class Transform;
}

// The weather's clouds, made once and reused: a cloud goes back by being deactivated and
// is never destroyed. A template that cannot be made logs an error and is left out.
class PoolingManager : public engine::Component {
 public:
  std::vector<WeatherCloudsProperties> weatherCloudsProperties;  // the templates, as data
  std::vector<WeatherCloudsProperties> cloudsObjects;            // the pool, in creation order
  engine::Ref<engine::Transform> cloudParent;

  void Fields(engine::FieldVisitor& v) override { v.Field("weatherCloudsProperties", weatherCloudsProperties); }

  void Initialize(engine::Transform* parent);
  // The first free pooled cloud of that kind, or a new one; without a template for the
  // kind, a record with no cloud.
  WeatherCloudsProperties GetCloud(WeatherType weatherType, PrecipitationLevel level);

 private:
  bool Add(const WeatherCloudsProperties& original);
};
