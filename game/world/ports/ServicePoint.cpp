/*
 * Watches a sphere around the marker and tells the voyage when the ship enters it. OnEnable sets
 * the radius and starts Detect, which runs CheckPoint at a fixed interval until OnDisable stops
 * it; CheckPoint calls Fire on the step from outside to inside. Fire records the current port
 * first, then asks the LevelManager for the service matching the marker type.
 */
#include "game/world/ports/ServicePoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/EnumField.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(ServicePoint);

void ServicePoint::Fields(engine::FieldVisitor& v) {
  EnumField(v, "pointType", type);  // "type" names the component
  v.Field("sphereRadius", sphereRadius);
}

void ServicePoint::OnEnable() {
  // From the template value each time, so coming back to a port does not widen it.
  detectionRadius = sphereRadius * (type == ServicesPointType::SelectMission ? 1.5f : 1.0f);
  playerMask = engine::LayerMask::GetMask("Boat");
  randomNumber = engine::Random::Range(0, 360);
  detection = StartCoroutine(Detect());
}

void ServicePoint::OnDisable() { StopCoroutine(detection); }

void ServicePoint::Update() {
  engine::Vector3 euler = transform()->localEulerAngles();
  // Turns at a rate picked per marker: randomNumber 180 gives (-180 - 360) * 0.25 = -135 degrees a
  // second.
  euler.y += engine::Time::deltaTime() * (-float(randomNumber) - 360) * 0.25f;
  transform()->SetLocalEulerAngles(euler);
}

engine::Routine ServicePoint::Detect() {
  while (true) {
    CheckPoint();
    co_await engine::WaitForSeconds{kCheckInterval};
  }
}

// wasActive remembers the last check, so a ship that stays inside fires once and must be seen
// outside before it can fire again.
void ServicePoint::CheckPoint() {
  areInPoint = !engine::Physics::OverlapSphere(transform()->position(), detectionRadius, playerMask).empty();
  if (!areInPoint) {
    wasActive = false;
  } else if (!wasActive) {
    wasActive = true;
    Fire();
  }
}

void ServicePoint::Fire() {
  // A port set by the placer wins; one found from the parents is remembered, while a failed search
  // is repeated at the next entry.
  if (!port) port = PortFromPlace();
  GameManager* manager = GameManager::Instance();
  if (port && manager) manager->GameStatus()->SetCurrentPort(std::string(EnumName(*port)));
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  switch (type) {
    case ServicesPointType::Refuel: level->RefuelBoat(); break;
    case ServicesPointType::Repair: level->RepairBoat(); break;
    case ServicesPointType::SelectMission: level->SelectMission(); break;
  }
}

// A marker not placed by the ports belongs to the place object it stands under, if any.
std::optional<AllPorts> ServicePoint::PortFromPlace() const {
  for (const engine::Transform* t = transform(); t; t = t->parent())
    if (auto place = ParseEnum<AllPorts>(t->gameObject()->name())) return place;
  engine::Log::Warning("Service point '" + name() + "' stands at no place; the current port is kept");
  return std::nullopt;
}
