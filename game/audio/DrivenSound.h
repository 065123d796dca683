#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// SpecialSounds: one sound another part drives on its own (engine loop, ambience, rain, weather):
// its clip, its source and the limits its volume and pitch move between. Volumes
// given to it are relative to the library's effect volume. Without a source it
// makes one on a child of its parent, named after the clip.
class SpecialSounds {
 public:
  std::shared_ptr<const engine::AudioClip> audioClip;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Transform> parent;
  float minPitch = 1;
  float maxPitch = 1;
  float minVolume = 1;
  float maxVolume = 1;

  SpecialSounds(std::shared_ptr<const engine::AudioClip> _name, engine::Transform* _parent, float _minVolume,
                float _maxVolume, float _minPitch, float _maxPitch, engine::AudioSource* _audioSource = nullptr);

  bool isInitialized() const { return bool(audioSource); }
  void SetAudiosource(engine::AudioSource* source) { audioSource = source; }
  void SetDefaultVolumeAndPitch(float _minVolume, float _maxVolume, float _minPitch, float _maxPitch);
  // Stores the limits, gives the source the clip and starts it.
  void SetClip(std::shared_ptr<const engine::AudioClip> clip, bool loop, float _minVolume, float _maxVolume,
               float _minPitch, float _maxPitch);

  void SetVolume(float volume);
  float GetVolume() const;
  void SetPitch(float pitch);
  float GetPitch() const;
  bool IsPlaying() const;
  void PlaySound();
  void StopSound();
  void PauseSound();
  void ResumeSound();
};
