/*
 * Passes the "StartFloatingObjects" animation event on to the level's boat engine, which is looked
 * up when the event fires rather than held from Awake.
 */
#include "game/ship/effects/FloatingObjects.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ship/BoatEngine.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(FloatingObjects);

void FloatingObjects::Awake() {
  engine::AnimationEvents::Add(this, "StartFloatingObjects",
                               [this](const engine::AnimationEvent&) { StartFloatingObjects(); });
}

void FloatingObjects::OnDestroy() { engine::AnimationEvents::RemoveAll(this); }

void FloatingObjects::StartFloatingObjects() {
  LevelManager* level = LevelManager::Instance();
  // Without a level or a boat engine the event does nothing.
  if (level && level->boatEngine) level->boatEngine->ActivateFloatingObjects();
}
