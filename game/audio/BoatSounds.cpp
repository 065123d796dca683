/*
 * Mixes a boat's engine, sea, port, rain, country and damage sounds. Initialize loads the property
 * tables and registers every long-lived sound with the library, stopped; most other calls do
 * nothing until it has run. UpdateSounds then starts the loops and sets their volumes from RPM,
 * distance to port and rain. The Change methods swap clips when position, weather or country
 * changes, and the next update scales the new clip within its own limits. Horn and anchor sounds
 * are handed to the library and not kept here.
 */
#include "game/audio/BoatSounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/audio/SeagullSound.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/audio/DrivenSound.h"
#include "game/core/DataAsset.h"
#include "game/core/GameManager.h"

REGISTER_COMPONENT(BoatSounds);

namespace {

using engine::AudioClip;

// The engine is what the player steers by ear: it keeps its voice before the ambience.
constexpr int kEnginePriority = 32;
// The lower number wins, so sources at 96 give way before the engine at 32.
constexpr int kAmbiencePriority = 96;

// An empty name means no sound: it gives a null clip without trying to load anything.
std::shared_ptr<const AudioClip> Clip(const std::string& name) {
  return name.empty() ? nullptr : AudioClip::Load(name);
}

// Starts a loop that has stopped; a paused one waits for ResumeSounds.
void KeepPlaying(SpecialSounds& sound) {
  // A sound without a source can't be paused, so it is simply started.
  if (!sound.IsPlaying() && !(sound.audioSource && sound.audioSource->isPaused())) sound.PlaySound();
}

}  // namespace

void BoatSounds::Fields(engine::FieldVisitor& v) {
  // The saved keys are named after the tables, but the members they fill are paths, which
  // LoadAssets reads into the tables.
  v.Field("soundProperties", soundPropertiesPath);
  v.Field("genericSoundProperties", genericSoundPropertiesPath);
  v.Field("countrySoundProperties", countrySoundPropertiesPath);
  v.Field("engineLoopAudioSource", engineLoopAudioSource);
  v.Field("ambientAudioSource", ambientAudioSource);
}

SoundLoaderManager* BoatSounds::Library() { return GameManager::Instance()->SoundLoader(); }

void BoatSounds::LoadAssets() {
  std::string own = soundPropertiesPath;
  // Without a path of its own the boat uses its object's name: "Trawler(Clone)" reads
  // "Sounds/Boats/Properties/Trawler". Everything from "(Clone)" on is cut, so instances share
  // their template's table.
  if (own.empty()) {
    std::string name = gameObject()->name();
    if (auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    own = "Sounds/Boats/Properties/" + name;
  }
  DataAsset::Load(own, soundProperties);
  DataAsset::Load(genericSoundPropertiesPath, genericSoundProperties);
  DataAsset::Load(countrySoundPropertiesPath, countrySoundProperties);
}

engine::AudioSource* BoatSounds::OwnSource(engine::Ref<engine::AudioSource>& source, const char* name) {
  // The new source is stored in the caller's reference, so later code can reach it through the
  // member and a repeated Initialize reuses it.
  if (!source) source = engine::GameObject::Create(name, transform())->AddComponent<engine::AudioSource>();
  return source.get();
}

// Registration with the library starts the clip at full limits; the sound gets its own
// limits back at once, so the engine answers the RPM from the first tick.
std::shared_ptr<SpecialSounds> BoatSounds::Register(const std::string& clip, engine::AudioSource* source, bool loop,
                                                    float minVolume, float maxVolume, float minPitch,
                                                    float maxPitch, bool silence) {
  auto sound = std::make_shared<SpecialSounds>(Clip(clip), transform(), minVolume, maxVolume, minPitch, maxPitch,
                                               source);
  // Applies to every sound registered here; Initialize raises the engine's afterwards.
  if (sound->audioSource) sound->audioSource->priority = kAmbiencePriority;
  Library()->AddSpecialSound(sound, loop);
  sound->SetDefaultVolumeAndPitch(minVolume, maxVolume, minPitch, maxPitch);
  // Loops whose volume is set by the updates start from zero, so they aren't heard at a wrong
  // level before the first one.
  if (silence) sound->SetVolume(0);
  // Registration has started the clip. It is left stopped until an update or a damage call plays
  // it.
  sound->StopSound();
  return sound;
}

void BoatSounds::Initialize(float _minRPM, float _maxRPM) {
  minRPM = _minRPM;
  maxRPM = _maxRPM;
  // Divides the RPM in UpdateSounds: with 100 and 900 it is 1000, so 900 RPM gives a share of 0.9.
  maxEngineValue = minRPM + maxRPM;
  currentSoundType = SoundType::ExteriorEngine;
  currentSoundPosition = SoundPosition::Exterior;
  LoadAssets();
  // The tables must be loaded by now, since the clips and limits below come from them.
  const SoundCategory engine = soundProperties.GetSoundCategory(SoundType::ExteriorEngine);
  engineLoopSpecialSound = Register(engine.audioClip, OwnSource(engineLoopAudioSource, "EngineLoop"), true,
                                    engine.minVolume, engine.maxVolume, engine.minPitch, engine.maxPitch, true);
  // Has to follow Register, which sets the ambience priority.
  engineLoopAudioSource->priority = kEnginePriority;
  // The damage sounds aren't silenced, because no update sets their volume: the Damage methods
  // only start or stop them. Scraping loops, while the hit and its alarm play once.
  damageShallowWaterSpecialSound =
      Register(soundProperties.crashShallowWatterSound, nullptr, true, 1, 1, 1, 1, false);
  damageHitSpecialSound = Register(soundProperties.damageHitSound, nullptr, false, 1, 1, 1, 1, false);
  damageHitAlarmSpecialSound = Register(soundProperties.damageHitAlarm, nullptr, false, 0.3f, 0.5f, 1, 1, false);
  const SoundCategory sea = soundProperties.GetSoundCategory(SoundType::AmbientExteriorSound);
  ambientSpecialSound = Register(sea.audioClip, OwnSource(ambientAudioSource, "Ambient"), true, sea.minVolume,
                                 sea.maxVolume, sea.minPitch, sea.maxPitch, true);
  // Sounds from the shared table are silent loops at a fixed pitch of 1; only their volume changes
  // later.
  auto shared = [&](GenericSound type) {
    const auto props = genericSoundProperties.GetSoundCategory(type);
    return Register(props.audioClip, nullptr, true, props.minVolume, props.maxVolume, 1, 1, true);
  };
  ambientPortIndustrialSpecialSound = shared(GenericSound::AmbientPortIndustrial);
  ambientPortWawesSpecialSound = shared(GenericSound::AmbientCalmWavesPort);
  rainSpecialSound = shared(GenericSound::RainExterior);
  const auto country = countrySoundProperties.GetSoundCategory(CountryName::France);
  countrySpecialSound = Register(country.audioClip, nullptr, true, country.minVolume, country.maxVolume, 1, 1, true);
  // Added once, so a repeated Initialize doesn't put a second one on the boat.
  if (!seagulls_) seagulls_ = gameObject()->AddComponent<SeagullSound>();
  // Must name the country whose clip was just registered, because ChangeCountryAudioClip skips a
  // request for the current one.
  currentCountry = CountryName::France;
  // Set last: the methods that check it dereference the sounds created above.
  initialized = true;
}

void BoatSounds::UpdateSounds(float rpm, bool isInterior, float distanceToClosestPort, float rainVolume) {
  if (!initialized) return;
  SpecialSounds& engine = *engineLoopSpecialSound;
  // Checked on every update, so a loop that was stopped or ran out comes back by itself.
  KeepPlaying(engine);
  // The sign is dropped, so reverse sounds like forward: with a divisor of 1000, 500 and -500 both
  // give 0.5, and a volume range of 0.2 to 1 then gives 0.6. A divisor of zero or less leaves the
  // engine at its minimum.
  const float share = maxEngineValue > 0 ? std::abs(rpm) / maxEngineValue : 0;
  engine.SetVolume(engine.minVolume + (engine.maxVolume - engine.minVolume) * share);
  engine.SetPitch(engine.minPitch + (engine.maxPitch - engine.minPitch) * share);
  UpdateAmbience(isInterior, distanceToClosestPort);
  // isStorm is set by ChangeAmbientPortWawesAudioClip, not by the rain volume passed in.
  if (isStorm) {
    KeepPlaying(*rainSpecialSound);
    // rainVolume is a share of the clip's maximum: 0.5 with a maximum of 0.8 plays at 0.4.
    rainSpecialSound->SetVolume(rainSpecialSound->maxVolume * rainVolume);
  }
}

void BoatSounds::UpdateAmbience(bool isInterior, float d) {
  for (auto* sound : {ambientSpecialSound.get(), ambientPortIndustrialSpecialSound.get(),
                      ambientPortWawesSpecialSound.get(), countrySpecialSound.get()})
    KeepPlaying(*sound);
  // 0 near the port and 1 out at sea. If the limits were 100 and 500, a distance of 200 would give
  // 0.25: port sounds at 75% of their maximum and the open sea at 25%.
  const float a = engine::Mathf::Clamp01((d - muteSoundDistance) / (maxSoundDistance - muteSoundDistance));
  // The country's sound fades over a distance of its own, starting from the port itself.
  const float c = engine::Mathf::Clamp01(d / maxSoundCountryDistance);
  ambientPortIndustrialSpecialSound->SetVolume((1 - a) * ambientPortIndustrialSpecialSound->maxVolume);
  if (currentCountry != CountryName::None) {
    countrySpecialSound->SetVolume((1 - c) * countrySpecialSound->maxVolume);
    // Seagulls are allowed only within the first fifth of the country distance.
    if (seagulls_) seagulls_->AllowSound = c < 0.2f;
  } else {
    // With no country the loop keeps running but is held at zero.
    countrySpecialSound->SetVolume(0);
  }
  // Inside, the sea loop plays in full at any distance and the port waves are muted. The
  // industrial and country sounds set above still follow the distance.
  if (isInterior) {
    ambientPortWawesSpecialSound->SetVolume(0);
    ambientSpecialSound->SetVolume(ambientSpecialSound->maxVolume);
  } else {
    ambientSpecialSound->SetVolume(a * ambientSpecialSound->maxVolume);
    ambientPortWawesSpecialSound->SetVolume((1 - a) * ambientPortWawesSpecialSound->maxVolume);
  }
}

// ---- clips ---------------------------------------------------------------------------------

void BoatSounds::GiveClip(SpecialSounds& sound, const std::string& clip, float minVolume, float maxVolume,
                          float minPitch, float maxPitch) {
  // Clip and limits are handed over together, because the updates scale volume and pitch by the
  // limits stored in the sound.
  sound.SetClip(Clip(clip), true, minVolume, maxVolume, minPitch, maxPitch);
}

void BoatSounds::ChangeSoundPosition(SoundPosition soundPos, bool storm) {
  // A repeated position is ignored, so callers can report it freely without the clips being set
  // again.
  if (!initialized || soundPos == currentSoundPosition) return;
  currentSoundPosition = soundPos;
  const bool exterior = soundPos == SoundPosition::Exterior;
  ChangeLoopAudioClip(exterior ? SoundType::ExteriorEngine : SoundType::InteriorEngine);
  // Uses the storm value passed in, not isStorm, so the caller has to supply the current weather.
  ChangeAmbientWawesAudioClip(storm, !exterior);
  ChangeRainAudioClip(exterior ? GenericSound::RainExterior : GenericSound::RainInterior);
}

void BoatSounds::ChangeAmbientWawesAudioClip(bool storm, bool interior) {
  if (!initialized) return;
  // Changes only the open-sea loop. The port waves and isStorm belong to
  // ChangeAmbientPortWawesAudioClip, so a change of weather needs both calls.
  ChangeAmbientAudioClip(storm ? (interior ? SoundType::AmbientStormWavesInterior : SoundType::AmbientStormWavesExterior)
                               : (interior ? SoundType::AmbientInteriorSound : SoundType::AmbientExteriorSound));
}

void BoatSounds::ChangeAmbientPortWawesAudioClip(bool storm) {
  if (!initialized) return;
  // Set before the clips are compared, so the rain follows the weather even when both port clips
  // are the same.
  isStorm = storm;
  const auto props = genericSoundProperties.GetSoundCategory(storm ? GenericSound::AmbientStormWavesPort
                                                                   : GenericSound::AmbientCalmWavesPort);
  const auto clip = Clip(props.audioClip);
  // Compares clip pointers and leaves a clip that is already in place alone.
  if (ambientPortWawesSpecialSound->audioClip != clip)
    ambientPortWawesSpecialSound->SetClip(clip, true, props.minVolume, props.maxVolume, 1, 1);
}

void BoatSounds::ChangeCountryAudioClip(CountryName soundType) {
  // Initialize starts with France, so asking for France first changes nothing.
  if (!initialized || soundType == currentCountry) return;
  currentCountry = soundType;
  const auto props = countrySoundProperties.GetSoundCategory(soundType);
  GiveClip(*countrySpecialSound, props.audioClip, props.minVolume, props.maxVolume, 1, 1);
}

void BoatSounds::ChangeLoopAudioClip(SoundType type) {
  const SoundCategory c = soundProperties.GetSoundCategory(type);
  GiveClip(*engineLoopSpecialSound, c.audioClip, c.minVolume, c.maxVolume, c.minPitch, c.maxPitch);
  // Recorded here, so the type always goes with the clip last given to the engine loop.
  currentSoundType = type;
}

void BoatSounds::ChangeAmbientAudioClip(SoundType type) {
  const SoundCategory c = soundProperties.GetSoundCategory(type);
  GiveClip(*ambientSpecialSound, c.audioClip, c.minVolume, c.maxVolume, c.minPitch, c.maxPitch);
}

void BoatSounds::ChangeRainAudioClip(GenericSound type) {
  const auto props = genericSoundProperties.GetSoundCategory(type);
  GiveClip(*rainSpecialSound, props.audioClip, props.minVolume, props.maxVolume, 1, 1);
}

// ---- pause, one-shots, damage ------------------------------------------------------------

void BoatSounds::PauseSounds(bool leaveSound) {
  // The engine and damage sounds pause in either case. Updates may go on meanwhile, since
  // KeepPlaying leaves a paused source alone.
  if (!initialized) return;
  for (auto* sound : {engineLoopSpecialSound.get(), damageShallowWaterSpecialSound.get(),
                      damageHitSpecialSound.get(), damageHitAlarmSpecialSound.get()})
    sound->PauseSound();
  // With leaveSound the sea, port, rain and country loops play on.
  if (leaveSound) return;
  for (auto* sound : {ambientSpecialSound.get(), ambientPortIndustrialSpecialSound.get(),
                      ambientPortWawesSpecialSound.get(), rainSpecialSound.get(), countrySpecialSound.get()})
    sound->PauseSound();
}

void BoatSounds::ResumeSounds() {
  // Covers both groups from PauseSounds, so the caller needn't remember whether the ambience was
  // left playing.
  if (!initialized) return;
  for (auto* sound : {engineLoopSpecialSound.get(), damageShallowWaterSpecialSound.get(),
                      damageHitSpecialSound.get(), damageHitAlarmSpecialSound.get(), ambientSpecialSound.get(),
                      ambientPortIndustrialSpecialSound.get(), ambientPortWawesSpecialSound.get(),
                      rainSpecialSound.get(), countrySpecialSound.get()})
    sound->ResumeSound();
}

void BoatSounds::OneShot(const std::string& clip) {
  // An empty clip name gives null and nothing is played. No handle is kept, so PauseSounds doesn't
  // reach these sounds.
  if (auto sound = Clip(clip)) Library()->AddFxSound(sound, false);
}

// The clip names come from the table LoadAssets fills, so these calls depend on Initialize having
// run.
void BoatSounds::HornSound() { OneShot(soundProperties.hornSound); }
void BoatSounds::AnchorChainSound() { OneShot(soundProperties.anchorChainSound); }
void BoatSounds::AnchorSplashSound() { OneShot(soundProperties.anchorSplashSound); }

void BoatSounds::DamageShallowWaterSound(bool play) {
  if (!initialized) return;
  SpecialSounds& scrape = *damageShallowWaterSpecialSound;
  // May be called on every tick: a scrape already playing isn't started again, and false stops it.
  if (play && !scrape.IsPlaying()) scrape.PlaySound();
  if (!play && scrape.IsPlaying()) scrape.StopSound();
}

void BoatSounds::DamageHitSound(bool play) {
  // False doesn't cut the hit short; it plays to its end, and a new hit during that time is
  // dropped.
  if (initialized && play && !damageHitSpecialSound->IsPlaying()) damageHitSpecialSound->PlaySound();
}

void BoatSounds::DamageHitAlarmSound(bool play) {
  // Works as the hit does: a repeated alarm doesn't overlap itself, and false leaves it to finish.
  if (initialized && play && !damageHitAlarmSpecialSound->IsPlaying()) damageHitAlarmSpecialSound->PlaySound();
}
