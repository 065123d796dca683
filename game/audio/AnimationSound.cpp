/*
 * Forwards the sound to the game manager's library, so a GameManager must exist when this is
 * called.
 */
#include "game/audio/AnimationSound.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"

REGISTER_COMPONENT(AnimationSound);

void AnimationSound::PlaySound(SoundNames sound) { GameManager::Instance()->SoundLoader()->AddFxSound(sound, false); }
