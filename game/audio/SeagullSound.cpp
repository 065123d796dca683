/*
 * Counts frame time while AllowSound is set and hands a random cry to the shared sound player
 * whenever the count reaches timeToReset.
 */
#include "game/audio/SeagullSound.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"

REGISTER_COMPONENT(SeagullSound);

void SeagullSound::Update() {
  if (!AllowSound) return;
  elapsedTime += engine::Time::deltaTime();
  if (elapsedTime < timeToReset) return;
  elapsedTime = 0;
  timeToReset = float(engine::Random::Range(4, 8));
  // The text has to match a SoundNames entry; if ParseEnum finds none, this cry is skipped.
  const std::string name = "Seagull_" + std::to_string(engine::Random::Range(1, 5));
  if (auto sound = ParseEnum<SoundNames>(name)) GameManager::Instance()->SoundLoader()->AddFxSound(*sound, false);
}
