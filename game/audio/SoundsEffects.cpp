/*
 * Prepares one silent, stopped sound for each entry of the weather asset, then fades them in and
 * out on request. PlaySound starts a source and queues a target volume, StopSound queues a target
 * of 0, and Update moves each queued sound toward its target and drops the entry on arrival. The
 * sounds are held here because the library keeps only weak references to them.
 */
#include "game/audio/SoundsEffects.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/resources/FieldVisitor.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/audio/DrivenSound.h"
#include "game/core/DataAsset.h"
#include "game/core/GameManager.h"

REGISTER_COMPONENT(SoundsEffects);

void SoundsEffects::Fields(engine::FieldVisitor& v) { v.Field("soundsEffect", soundsEffectPath); }

void SoundsEffects::Start() {
  // Entries that are already present are kept; the asset is read only when there are none.
  if (soundsEffect.soundEffectPops.empty()) DataAsset::Load(soundsEffectPath, soundsEffect);
  SoundLoaderManager* library = GameManager::Instance()->SoundLoader();
  for (const auto& entry : soundsEffect.soundEffectPops) {
    auto clip = entry.audioClip.empty() ? nullptr : engine::AudioClip::Load(entry.audioClip);
    auto sound = std::make_shared<SpecialSounds>(clip, transform(), entry.minVolume, entry.maxVolume, 1, 1);
    library->AddSpecialSound(sound, true);
    // AddSpecialSound has just set the limits to 1 and started the clip, so the entry's own limits
    // are put back and the sound is silenced and stopped until it is asked for.
    sound->SetDefaultVolumeAndPitch(entry.minVolume, entry.maxVolume, 1, 1);
    sound->SetVolume(0);
    sound->StopSound();
    soundEffectProperties.push_back({entry.type, sound});
  }
}

void SoundsEffects::PlaySound(SoundEffectType type, float /*volume*/) {
  for (auto& effect : soundEffectProperties) {
    // A sound that is already playing gets no second fade-in. If several entries share the type,
    // the first idle one is started.
    if (effect.effectType != type || effect.sound->IsPlaying()) continue;
    effect.sound->PlaySound();
    soundFadeEffects.push_back({effect.sound->maxVolume, effect.sound});
    return;
  }
}

void SoundsEffects::StopSound(SoundEffectType type) {
  for (auto& effect : soundEffectProperties)
    if (effect.effectType == type && effect.sound->IsPlaying()) soundFadeEffects.push_back({0, effect.sound});
}

void SoundsEffects::StopSoundInstant(SoundEffectType type) {
  for (auto& effect : soundEffectProperties) {
    if (effect.effectType != type || !effect.sound->IsPlaying()) continue;
    effect.sound->SetVolume(0);
    effect.sound->StopSound();
  }
}

void SoundsEffects::Update() {
  const float fxVolume = GameManager::Instance()->SoundLoader()->fxVolume;
  // Runs backwards so that erasing an entry doesn't shift those still to be visited.
  for (size_t i = soundFadeEffects.size(); i-- > 0;) {
    Fade& fade = soundFadeEffects[i];
    // The source holds the effect volume times the relative one; fades move the relative one.
    const float current = fxVolume > 0 ? fade.sound->GetVolume() / fxVolume : 0;
    // Moves by 0.5 per second, so a rise from 0 to 0.5 takes one second. The last step lands
    // exactly on the target, which the equality tests below rely on.
    const float next = engine::Mathf::MoveTowards(current, fade.volume, 0.5f * engine::Time::deltaTime());
    fade.sound->SetVolume(next);
    // A fade-in can also stand at 0, for example in a frame of zero length, so the target is
    // checked too before stopping.
    if (next == 0 && fade.volume == 0) fade.sound->StopSound();
    if (next == fade.volume) soundFadeEffects.erase(soundFadeEffects.begin() + std::ptrdiff_t(i));
  }
}

void SoundsEffects::PauseAllSounds() {
  for (auto& effect : soundEffectProperties) effect.sound->PauseSound();
}

void SoundsEffects::ResumeAllSounds() {
  for (auto& effect : soundEffectProperties) effect.sound->ResumeSound();
}
