/*
 * Turns the "AnchorTrigger" animation event into the static onAnchorSplash event, so listeners
 * need no pointer to this component; OnDestroy removes the handler that captured it.
 */
#include "game/ship/effects/AnchorAnimationTrigger.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(AnchorAnimationTrigger);

void AnchorAnimationTrigger::Awake() {
  engine::AnimationEvents::Add(this, "AnchorTrigger", [this](const engine::AnimationEvent&) { AnchorTrigger(); });
}

void AnchorAnimationTrigger::OnDestroy() { engine::AnimationEvents::RemoveAll(this); }

void AnchorAnimationTrigger::AnchorTrigger() { TriggerAnchorSplashEvent(); }
