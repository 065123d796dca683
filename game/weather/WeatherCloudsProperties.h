/*
 * Ties a cloud's weather type and precipitation level to a template and, once pooled, to a live
 * object, which is not among the visited fields and so is set at run time.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/enums/PrecipitationLevel.h"
#include "game/core/enums/WeatherType.h"

// One cloud: in the template list `cloudPrefab` names its template, in the pool `cloud`
// is the instance.
struct WeatherCloudsProperties {
  WeatherType weatherType = WeatherType::ClearSky;
  PrecipitationLevel precipitationsLevel = PrecipitationLevel::Light;
  std::string cloudPrefab;
  engine::Ref<engine::GameObject> cloud;

  void Fields(engine::FieldVisitor& v) {
    Enum(v, "weatherType", weatherType);
    Enum(v, "precipitationsLevel", precipitationsLevel);
    v.Field("cloudPrefab", cloudPrefab);
  }

 private:
  // The visitor works on an index and a table of names, so the value goes out as an int and is
  // written back afterwards.
  template <class E>
  static void Enum(engine::FieldVisitor& v, const char* name, E& value) {
    int index = int(value);
    v.EnumField(name, index, std::span<const std::string_view>(EnumTraits<E>::names));
    value = E(index);
  }
};
