/*
 * Hands this spot's own transform, not the cargo's, to the crane's static event; colliders with
 * another tag are ignored.
 */
#include "game/docking/ParkingCargoSpot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/docking/CraneController.h"

REGISTER_COMPONENT(ParkingCargoSpot);

void ParkingCargoSpot::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->CompareTag("Cargo")) CraneController::TriggerCargoIsInRightPlaceEvent(transform());
}
