/*
 * Keeps the colliders inside one trigger volume in order of arrival and answers polls about the
 * oldest. Enter appends, exit removes, and a status check drops destroyed entries before it reads
 * the front one.
 */
#include "game/docking/ColliderHit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(ColliderHit);

void ColliderHit::OnTriggerEnter(engine::Collider& other) { allColliders.emplace_back(&other); }

void ColliderHit::OnTriggerExit(engine::Collider& other) {
  // Matches by address; a collider that is not in the list changes nothing.
  auto it = std::find_if(allColliders.begin(), allColliders.end(),
                         [&](const engine::Ref<engine::Collider>& c) { return c.get() == &other; });
  if (it != allColliders.end()) allColliders.erase(it);
}

float ColliderHit::CheckCollisionStatus() {
  // A collider destroyed while inside reads as empty; it no longer lies on the berth.
  std::erase_if(allColliders, [](const engine::Ref<engine::Collider>& c) { return !c; });
  if (allColliders.empty()) return -1;
  return Heading(*allColliders.front()->transform());
}

float ColliderHit::Heading(const engine::Transform& t) {
  // fmod keeps the sign of its input: -450 gives -90, which the next line lifts to 270.
  const float heading = std::fmod(t.eulerAngles().y, 360.f);
  return heading < 0 ? heading + 360.f : heading;
}
