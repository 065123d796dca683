#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "game/core/enums/AllPorts.h"
#include "game/world/ports/ServicesPointType.h"

// A refuel, repair or mission-selection marker: notices the ship sailing into it and
// asks the voyage to open the matching popup, once per entry. It spins slowly.
class ServicePoint : public engine::Component {
 public:
  ServicesPointType type = ServicesPointType::Refuel;
  float sphereRadius = 2;
  int playerMask = 0;
  bool wasActive = false;
  bool areInPoint = false;
  int randomNumber = 0;

  static constexpr float kCheckInterval = 0.3f;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The place this marker belongs to, set by whoever places it.
  void SetPort(AllPorts place) { port = place; }
  std::optional<AllPorts> Port() const { return port; }
  float DetectionRadius() const { return detectionRadius; }

 private:
  engine::Routine Detect();
  void CheckPoint();
  void Fire();
  std::optional<AllPorts> PortFromPlace() const;

  std::optional<AllPorts> port;
  float detectionRadius = 2;
  engine::RoutineId detection{};
};
