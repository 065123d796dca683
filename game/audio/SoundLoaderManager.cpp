#include "game/audio/SoundLoaderManager.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(SoundLoaderManager);

void SoundLoaderManager::InitializeSoundManager(float volume) {
  fxVolume = musicVolume = volume;
  volumeChanged = true;
}

void SoundLoaderManager::SetSoundVolume(float adjustPercent) {
  fxVolume = musicVolume = std::clamp(adjustPercent, 0.0f, 1.0f);
  volumeChanged = true;
}

void SoundLoaderManager::AddFxSound(SoundNames sound, bool) {
  // Bounded: a long session must not grow this without end.
  if (requested_.size() >= 64) requested_.erase(requested_.begin());
  requested_.push_back(sound);
}
