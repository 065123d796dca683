#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/SoundAssets.h"
#include "game/audio/SoundType.h"
#include "game/core/enums/CountryName.h"

class SeagullSound;
class SoundLoaderManager;
class SpecialSounds;

// Everything a ship sounds like on a voyage: the engine loop following the RPM, the
// open sea, the port's industry and waves fading in near a port, the country's
// ambience, rain, scraping in shallow water, collision and alarm, and the horn and
// anchor one-shots. Inert until Initialize; a missing asset or clip plays as silence.
class BoatSounds : public engine::Component {
 public:
  // Resource names; the ship's own asset defaults to "Sounds/Boats/Properties/" + the object's name.
  std::string soundPropertiesPath;
  std::string genericSoundPropertiesPath = "Sounds/GenericSoundProperties";
  std::string countrySoundPropertiesPath = "Sounds/CountrySoundProperties";

  BoatSoundsProperties soundProperties;
  GenericSoundProperties genericSoundProperties;
  CountrySoundProperties countrySoundProperties;
  engine::Ref<engine::AudioSource> engineLoopAudioSource;
  engine::Ref<engine::AudioSource> ambientAudioSource;

  std::shared_ptr<SpecialSounds> engineLoopSpecialSound, damageShallowWaterSpecialSound, damageHitSpecialSound,
      damageHitAlarmSpecialSound, ambientSpecialSound, ambientPortIndustrialSpecialSound,
      ambientPortWawesSpecialSound, rainSpecialSound, countrySpecialSound;

  float minRPM = 1000;
  float maxRPM = 5000;
  float maxEngineValue = 0;
  bool initialized = false;
  SoundType currentSoundType = SoundType::ExteriorEngine;
  SoundPosition currentSoundPosition = SoundPosition::Exterior;
  bool isStorm = false;
  CountryName currentCountry = CountryName::France;
  float muteSoundDistance = 20;
  float maxSoundDistance = 40;
  float maxSoundCountryDistance = 80;

  void Fields(engine::FieldVisitor& v) override;

  void Initialize(float _minRPM, float _maxRPM);
  void UpdateSounds(float rpm, bool isInterior, float distanceToClosestPort, float rainVolume);
  void ChangeSoundPosition(SoundPosition soundPos, bool storm);
  void ChangeAmbientWawesAudioClip(bool storm, bool interior);
  void ChangeAmbientPortWawesAudioClip(bool storm);
  void ChangeCountryAudioClip(CountryName soundType);
  void ChangeLoopAudioClip(SoundType type);
  void ChangeAmbientAudioClip(SoundType type);
  void ChangeRainAudioClip(GenericSound type);
  void PauseSounds(bool leaveSound);
  void ResumeSounds();
  void HornSound();
  void AnchorChainSound();
  void AnchorSplashSound();
  void DamageShallowWaterSound(bool play);
  void DamageHitSound(bool play);
  void DamageHitAlarmSound(bool play);

  SeagullSound* Seagulls() const { return seagulls_.get(); }

 private:
  SoundLoaderManager* Library();
  void LoadAssets();
  engine::AudioSource* OwnSource(engine::Ref<engine::AudioSource>& source, const char* name);
  std::shared_ptr<SpecialSounds> Register(const std::string& clip, engine::AudioSource* source, bool loop,
                                          float minVolume, float maxVolume, float minPitch, float maxPitch,
                                          bool silence);
  void GiveClip(SpecialSounds& sound, const std::string& clip, float minVolume, float maxVolume, float minPitch,
                float maxPitch);
  void OneShot(const std::string& clip);
  void UpdateAmbience(bool isInterior, float distance);

  engine::Ref<SeagullSound> seagulls_;
};
