#pragma once
#include "engine/resources/FieldVisitor.h"
#include "game/core/save/SavedProperties.h"

namespace engine {
class Transform;
}

// SerializableTransform as a nested record of the place data files, with the same
// member names as in the saves, and its use on scene transforms.
class TransformRecord {
 public:
  static void Field(engine::FieldVisitor& v, const char* name, SerializableTransform& value);
  // Local position and Euler angles (and the scale when `withScale`).
  static void Apply(const SerializableTransform& value, engine::Transform& target, bool withScale);
};
