/*
 * Recentres the object on the main camera once a frame, in x and z only; without followCamera or a
 * main camera it stays where it is.
 */
#include "engine/render/WaterSurface.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(WaterSurface);

void WaterSurface::Fields(FieldVisitor& v) {
  v.Field("followCamera", followCamera);
  v.Field("snap", snap);
}

void WaterSurface::LateUpdate() {
  Camera* camera = followCamera ? Camera::main() : nullptr;
  if (!camera) return;
  const Vector3 eye = camera->transform()->position();
  // With snap 10, 27 becomes round(2.7) * 10 = 30; zero or negative snap follows exactly.
  auto step = [this](float v) { return snap > 0 ? std::round(v / snap) * snap : v; };
  const Vector3 here = transform()->position();
  transform()->SetPosition({step(eye.x), here.y, step(eye.z)});
}

}  // namespace engine
