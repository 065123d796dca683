/*
 * Moves its object each frame to the boat's x and z at height 0, and leaves it alone without a
 * level.
 */
#include "game/water/WaterPlane.h"

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(WaterPlane);

void WaterPlane::Update() {
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  const engine::Vector3 ship = level->GetBoatPosition();
  transform()->SetPosition({ship.x, 0, ship.z});
}
