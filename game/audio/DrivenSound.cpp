/*
 * Wraps one audio source so that a caller can drive its volume, pitch and playback without
 * checking whether the source exists. The constructor takes the source it is handed or makes its
 * own under the parent; with neither, playback calls do nothing until SetAudiosource supplies one.
 * Volume is scaled on its way to the source, so GetVolume returns the scaled level, not the one
 * last passed to SetVolume.
 */
#include "game/audio/DrivenSound.h"

#include "engine/core/GameObject.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"

namespace {

// Falls back to 1 while no game manager exists, which leaves the relative volume unscaled.
float EffectVolume() {
  GameManager* game = GameManager::Instance();
  return game ? game->SoundLoader()->fxVolume : 1.0f;
}

}  // namespace

SpecialSounds::SpecialSounds(std::shared_ptr<const engine::AudioClip> _name, engine::Transform* _parent,
                             float _minVolume, float _maxVolume, float _minPitch, float _maxPitch,
                             engine::AudioSource* _audioSource)
    : audioClip(std::move(_name)), audioSource(_audioSource), parent(_parent) {
  SetDefaultVolumeAndPitch(_minVolume, _maxVolume, _minPitch, _maxPitch);
  if (audioSource || !_parent) return;
  auto* holder = engine::GameObject::Create(audioClip ? audioClip->name : std::string("Sound"), _parent);
  holder->transform()->SetLocalPosition({0, 0, 0});
  audioSource = holder->AddComponent<engine::AudioSource>();
}

// Stores the limits without touching the source or clamping to them; applying a level within the
// range is up to the caller.
void SpecialSounds::SetDefaultVolumeAndPitch(float _minVolume, float _maxVolume, float _minPitch, float _maxPitch) {
  minVolume = _minVolume;
  maxVolume = _maxVolume;
  minPitch = _minPitch;
  maxPitch = _maxPitch;
}

void SpecialSounds::SetClip(std::shared_ptr<const engine::AudioClip> clip, bool loop, float _minVolume,
                            float _maxVolume, float _minPitch, float _maxPitch) {
  SetDefaultVolumeAndPitch(_minVolume, _maxVolume, _minPitch, _maxPitch);
  audioClip = std::move(clip);
  // The clip and limits are stored by now even if there is no source, but the loop flag is lost.
  if (!audioSource) return;
  audioSource->SetClip(audioClip);
  audioSource->loop = loop;
  audioSource->playOnAwake = false;
  audioSource->Play();
}

// With an effect volume of 0.5, a relative 0.8 reaches the source as 0.4. The product is taken
// once, so a later change of the effect volume needs another call.
void SpecialSounds::SetVolume(float volume) {
  if (audioSource) audioSource->volume = EffectVolume() * volume;
}

float SpecialSounds::GetVolume() const { return audioSource ? audioSource->volume : 0; }

void SpecialSounds::SetPitch(float pitch) {
  if (audioSource) audioSource->pitch = pitch;
}

float SpecialSounds::GetPitch() const { return audioSource ? audioSource->pitch : 1; }

bool SpecialSounds::IsPlaying() const { return audioSource && audioSource->isPlaying(); }

void SpecialSounds::PlaySound() {
  if (audioSource) audioSource->Play();
}

void SpecialSounds::StopSound() {
  if (audioSource) audioSource->Stop();
}

void SpecialSounds::PauseSound() {
  if (audioSource) audioSource->Pause();
}

void SpecialSounds::ResumeSound() {
  if (audioSource) audioSource->UnPause();
}
