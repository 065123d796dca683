#pragma once
#include <string>

#include "game/world/ports/TransformRecord.h"

// One building or prop of a place: a template under "Buildings/" and where it stands,
// relative to the place.
struct Building {
  SerializableTransform transform;
  std::string prefabName;

  void Fields(engine::FieldVisitor& v) {
    TransformRecord::Field(v, "transform", transform);
    v.Field("prefabName", prefabName);
  }
};
