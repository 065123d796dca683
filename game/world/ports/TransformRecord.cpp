/*
 * Visits a transform's position, rotation and scale as one nested record, and applies such a
 * record to a scene transform in local space, leaving its scale alone unless asked.
 */
#include "game/world/ports/TransformRecord.h"

#include "engine/core/Transform.h"

void TransformRecord::Field(engine::FieldVisitor& v, const char* name, SerializableTransform& value) {
  if (!v.BeginRecord(name)) return;
  v.Field("position", value.position);
  v.Field("rotation", value.rotation);
  v.Field("scale", value.scale);
  v.EndRecord();
}

void TransformRecord::Apply(const SerializableTransform& value, engine::Transform& target, bool withScale) {
  target.SetLocalPosition(value.position);
  target.SetLocalEulerAngles(value.rotation);
  if (withScale) target.SetLocalScale(value.scale);
}
