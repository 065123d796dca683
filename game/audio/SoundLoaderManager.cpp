#include "game/audio/SoundLoaderManager.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(SoundLoaderManager);

// The stored setting may lie outside 0..1 (the settings keep what they were given),
// so start-up limits it just as a change of volume does.
void SoundLoaderManager::InitializeSoundManager(float volume) { SetSoundVolume(volume); }

void SoundLoaderManager::SetSoundVolume(float adjustPercent) {
  fxVolume = musicVolume = std::clamp(adjustPercent, 0.0f, 1.0f);
  volumeChanged = true;
}

void SoundLoaderManager::AddFxSound(SoundNames sound, bool) {
  // Bounded: a long session must not grow this without end.
  if (requested_.size() >= 64) requested_.erase(requested_.begin());
  requested_.push_back(sound);
}
