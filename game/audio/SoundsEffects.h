#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/audio/GenericSound.h"
#include "game/audio/SoundAssets.h"
#include "game/core/Singleton.h"

class SpecialSounds;

// The weather's sounds (the rain-storm loop `Thunder`), faded in and out slowly at
// half the volume range a second. One per scene; its effects come from the asset
// "Sounds/SoundEffectProperties".
class SoundsEffects : public Singleton<SoundsEffects> {
 public:
  struct Effect {
    SoundEffectType effectType;
    std::shared_ptr<SpecialSounds> sound;
  };
  struct Fade {
    float volume;  // target, relative
    std::shared_ptr<SpecialSounds> sound;
  };

  std::string soundsEffectPath = "Sounds/SoundEffectProperties";
  SoundEffectProperties soundsEffect;
  std::vector<Effect> soundEffectProperties;
  std::vector<Fade> soundFadeEffects;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void PlaySound(SoundEffectType type, float volume);
  void StopSound(SoundEffectType type);
  void StopSoundInstant(SoundEffectType type);
  void PauseAllSounds();
  void ResumeAllSounds();
};
