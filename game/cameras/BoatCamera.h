#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldVisitor.h"

// One entry of a ship's camera list: the camera's template object and the part of
// the ship it is created under.
struct BoatCamera {
  engine::Ref<engine::Transform> parentObject;
  engine::Ref<engine::GameObject> camera;

  void Fields(engine::FieldVisitor& v) {
    v.Field("parentObject", parentObject);
    v.Field("camera", camera);
  }
};
