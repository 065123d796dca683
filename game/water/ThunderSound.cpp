/*
 * Plays a random thunder clip, waits a random time and repeats, in a coroutine launched by Start.
 * The audio source is settled before the launch because the first clap comes without a wait. Each
 * clap reads the effects volume afresh, so a changed setting is heard from the next clap on.
 */
#include "game/water/ThunderSound.h"

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"

REGISTER_COMPONENT(ThunderSound);

void ThunderSound::Fields(engine::FieldVisitor& v) {
  v.Field("thunderClip", thunderClip);
  v.Field("waitingTimeToThunderPlay", waitingTimeToThunderPlay);
  v.Field("volume", volume);
}

void ThunderSound::Start() {
  audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  StartCoroutine(ThunderRoutine());
}

// With the default of 12 the wait lies between 10 and 18 seconds.
float ThunderSound::DrawWaitingTime() const {
  return engine::Random::Range(waitingTimeToThunderPlay / 1.2f, waitingTimeToThunderPlay * 1.5f);
}

void ThunderSound::Clap() {
  GameManager* game = GameManager::Instance();
  SoundLoaderManager* sounds = game ? game->SoundLoader() : nullptr;
  // Without a sound loader the component's own volume is used unscaled.
  lastVolume = volume * (sounds ? sounds->fxVolume : 1.0f);
  lastClip = thunderClip.empty() ? std::string() : thunderClip[size_t(engine::Random::Range(0, int(thunderClip.size())))];
  ++claps;
  if (!audioSource || lastClip.empty()) return;
  audioSource->volume = lastVolume;
  audioSource->PlayOneShot(engine::AudioClip::Load(lastClip));
}

engine::Routine ThunderSound::ThunderRoutine() {
  while (true) {
    const float wait = DrawWaitingTime();
    Clap();
    co_await engine::WaitForSeconds{wait};
  }
}
