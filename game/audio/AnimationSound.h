#pragma once
#include "engine/core/Component.h"
#include "game/audio/SoundNames.h"

// Lets an animation's events play a sound of the library.
class AnimationSound : public engine::Component {
 public:
  void PlaySound(SoundNames sound);
};
