#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// On the anchor's animated object: the anchor animation calls AnchorTrigger at the frame
// the anchor meets the water, and the ship's visual answers with the splash.
class AnchorAnimationTrigger : public engine::Component {
 public:
  static inline engine::Event<> onAnchorSplash;

  void Awake() override;
  void OnDestroy() override;
  void AnchorTrigger();
  static void TriggerAnchorSplashEvent() { onAnchorSplash.Invoke(); }
};
