/*
 * Moves the helm once here, then lets the base move it again and read the levers.
 */
#include "game/controls/ArrowsInput.h"

#include "engine/core/Time.h"

const InputProperties& ArrowsInput::GetUserInput() {
  if (!initialized()) return inputProperties;
  SteerHelm(turnSpeed * engine::Time::deltaTime(), engine::Time::fixedDeltaTime());
  return GenericInput::GetUserInput();
}
