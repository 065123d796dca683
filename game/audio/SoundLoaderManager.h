#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/audio/SoundNames.h"

// The game-wide sound player. Until the sound table and clips are in, effects are
// requested but not heard; the requests are kept so screens and tests can see them.
class SoundLoaderManager : public engine::Component {
 public:
  float fxVolume = 1;
  float musicVolume = 0;
  bool volumeChanged = false;

  void InitializeSoundManager(float volume);
  // Limited to 0..1, for effects and music alike.
  void SetSoundVolume(float adjustPercent);
  float GetSoundVolume() const { return musicVolume; }
  void AddFxSound(SoundNames sound, bool loop);
  const std::vector<SoundNames>& requestedSounds() const { return requested_; }

 private:
  std::vector<SoundNames> requested_;
};
