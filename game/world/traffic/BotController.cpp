/*
 * Start records the resting height; each fixed step then sets height, pitch and roll afresh from
 * one sine of the game time, so no error builds up, and yaw is kept.
 */
#include "game/world/traffic/BotController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(BotController);

void BotController::Start() {
  initialYPos = transform()->localPosition().y;
  isInitialize = true;
}

void BotController::FixedUpdate() {
  if (!isInitialize) return;
  // At a = 1 the vessel is 1/7 above rest, with pitch -1/3 and roll 1.
  const float a = float(std::sin(engine::Time::time()));
  engine::Vector3 position = transform()->localPosition();
  position.y = initialYPos + a / 7;
  transform()->SetLocalPosition(position);
  const engine::Vector3 euler = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles({a / -3, euler.y, a});
}
