#pragma once
#include "engine/resources/FieldVisitor.h"

namespace engine {

// Axes along which a body may not move or about which it may not turn (world axes).
struct RigidbodyConstraints {
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezePositionZ = false;
  bool freezeRotationX = false;
  bool freezeRotationY = false;
  bool freezeRotationZ = false;

  void Fields(FieldVisitor& v) {
    v.Field("freezePositionX", freezePositionX);
    v.Field("freezePositionY", freezePositionY);
    v.Field("freezePositionZ", freezePositionZ);
    v.Field("freezeRotationX", freezeRotationX);
    v.Field("freezeRotationY", freezeRotationY);
    v.Field("freezeRotationZ", freezeRotationZ);
  }
  // 1 on the free axes, 0 on the frozen ones.
  Vector3 LinearFactor() const { return Free(freezePositionX, freezePositionY, freezePositionZ); }
  Vector3 AngularFactor() const { return Free(freezeRotationX, freezeRotationY, freezeRotationZ); }

 private:
  static Vector3 Free(bool x, bool y, bool z) { return {x ? 0.f : 1.f, y ? 0.f : 1.f, z ? 0.f : 1.f}; }
};

}  // namespace engine
