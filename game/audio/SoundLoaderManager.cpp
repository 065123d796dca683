/*
 * Plays interface effects and the background loop through two sources made on first use, and
 * tracks special sounds that others own. A SoundNames value is turned into a resource name by the
 * table, and its clip is loaded from the Sounds folder. Awake has to run first, because new
 * sources are added to the object it stores in cameraRef. Fades and volume setters mostly raise
 * flags; Update then moves the fades frame by frame, swaps the loop after a fade-out and pushes
 * changed volumes to the sources.
 */
#include "game/audio/SoundLoaderManager.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/audio/AllSounds.h"
#include "game/audio/DrivenSound.h"
#include "game/core/GameManager.h"

REGISTER_COMPONENT(SoundLoaderManager);

namespace {

// Interface sounds outrank everything; the background loop comes next.
constexpr int kFxPriority = 16;
// A lower number ranks higher, so effects at 16 win over the loop at 48.
constexpr int kLoopPriority = 48;

// Reports a missing sound the first time only, so a button pressed often doesn't flood the log.
bool FirstReport(const std::string& name) {
  // The set lives as long as the program; insert reports false in second for a name it already
  // holds.
  static std::set<std::string> reported;
  return reported.insert(name).second;
}

}  // namespace

void SoundLoaderManager::Awake() {
  cameraRef = gameObject();
  GameManager* game = GameManager::Instance();
  // The listener belongs on the game's listener holder; without one, this object serves instead.
  // The check below avoids adding a second listener to the same object.
  engine::Transform* ears = game ? game->ListenerHolder() : nullptr;
  engine::GameObject* holder = ears ? ears->gameObject() : gameObject();
  if (!holder->GetComponent<engine::AudioListener>()) holder->AddComponent<engine::AudioListener>();
}

AllSounds* SoundLoaderManager::Table() {
  if (!table_) table_ = gameObject()->GetComponent<AllSounds>();
  if (!table_) table_ = gameObject()->AddComponent<AllSounds>();
  return table_.get();
}

// The field stays null until the first effect needs it, so code that reads fxAudioSource directly
// has to check it.
engine::AudioSource* SoundLoaderManager::FxSource() {
  if (!fxAudioSource) {
    fxAudioSource = cameraRef->AddComponent<engine::AudioSource>();
    fxAudioSource->priority = kFxPriority;
  }
  return fxAudioSource.get();
}

engine::AudioSource* SoundLoaderManager::LoopSource() {
  if (!loopAudioSource) {
    loopAudioSource = cameraRef->AddComponent<engine::AudioSource>();
    loopAudioSource->priority = kLoopPriority;
  }
  return loopAudioSource.get();
}

// ---- volume ------------------------------------------------------------------------------

void SoundLoaderManager::InitializeSoundManager(float _volume) {
  SetSoundVolume(_volume);
  canStartSound = true;
  fadeInTime = 1.5f;
  fadeOutTime = 0.5f;
  // Decoded now, so no interface sound waits on its file later.
  for (int i = 0; i < int(std::size(EnumTraits<SoundNames>::names)); ++i)
    LoadSoundByName(Table()->GetSoundName(SoundNames(i)), "Sounds");
}

void SoundLoaderManager::SetSoundVolume(float adjustPercent) {
  fxVolume = musicVolume = std::clamp(adjustPercent, 0.0f, 1.0f);
  volumeChanged = true;
}

void SoundLoaderManager::SetFxVolume(float volume) {
  fxVolume = std::clamp(volume, 0.0f, 1.0f);
  volumeChanged = true;
}

void SoundLoaderManager::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, 0.0f, 1.0f);
  volumeChanged = true;
}

void SoundLoaderManager::PushVolumes() {
  if (fxAudioSource) fxAudioSource->volume = fxVolume;
  if (loopAudioSource) loopAudioSource->volume = musicVolume;
  // Sounds dropped by their owners are removed first, so each lock in the loop below yields an
  // object and needs no null check.
  std::erase_if(specialSounds, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : specialSounds)
    if (auto sound = weak.lock(); sound->isInitialized()) sound->SetVolume(fxVolume);
  volumeChanged = false;
}

// ---- playing ------------------------------------------------------------------------------

std::shared_ptr<const engine::AudioClip> SoundLoaderManager::LoadSoundByName(const std::string& _soundName,
                                                                            const std::string& folderName) {
  // An empty name means that no sound is assigned, so it returns null without an error report.
  if (_soundName.empty()) return nullptr;
  auto clip = engine::AudioClip::Load(folderName.empty() ? _soundName : folderName + "/" + _soundName);
  if (!clip && FirstReport(folderName + "/" + _soundName))
    engine::Log::Error(folderName.empty() ? "Error loading " + _soundName
                                          : "Error loading texture " + _soundName + " in folder " + folderName);
  return clip;
}

void SoundLoaderManager::AddFxSound(SoundNames _sound, bool loop) {
  // Keeps at most 64 requests by dropping the oldest before adding another. A request is recorded
  // even if its clip is missing or effects are blocked.
  if (requested_.size() >= 64) requested_.erase(requested_.begin());
  requested_.push_back(_sound);
  auto clip = LoadSoundByName(Table()->GetSoundName(_sound), "Sounds");
  if (!clip && FirstReport(std::string(EnumName(_sound)))) engine::Log::Error("NU AI SUNETU'!!!!");
  AddFxSound(clip, loop);
}

void SoundLoaderManager::AddFxSound(const std::shared_ptr<const engine::AudioClip>& _sound, bool loop) {
  // Effects asked for before initialization or during StopSoundsWithFade are dropped, not queued.
  if (!canStartSound) return;
  engine::AudioSource* fx = FxSource();
  // Setting the volume while muted would undo the mute.
  if (!stopAllSounds) fx->volume = fxVolume;
  if (!_sound) return;
  if (!loop) {
    fx->PlayOneShot(_sound);
    return;
  }
  // A looping effect takes over the source's own clip, so a second looping effect replaces the
  // first.
  fx->SetClip(_sound);
  fx->loop = true;
  fx->playOnAwake = true;
  fx->Play();
}

// Asking for the current loop again restarts it from silence. With _fadeIn set, a different loop
// starts from silence at once if the source is idle; if it is busy, the old loop fades out first
// and Update then puts in the new clip.
void SoundLoaderManager::AddLoopSound(SoundNames sound, bool _fadeIn, bool loop) {
  engine::AudioSource* source = LoopSource();
  if (sound == currentLoopSound) {
    source->volume = 0;
    fadeIn = true;
    source->SetClip(loopSoundName);
    source->Play();
    return;
  }
  loopSoundName = LoadSoundByName(Table()->GetSoundName(sound), "Sounds");
  source->loop = loop;
  if (!_fadeIn) {
    source->SetClip(loopSoundName);
    source->Play();
  }
  if (source->isPlaying()) {
    engine::Log::Info("is playing");
    fadeOutLoop = true;
    // Only with this flag does the end of a fade-out start the loaded clip; after a plain
    // FadeOutLoop the source just stays silent.
    startNewLoop = true;
  } else {
    source->volume = 0;
    fadeIn = true;
    source->SetClip(loopSoundName);
    source->Play();
  }
  currentLoopSound = sound;
}

// Lowers the loop to silence without stopping it, so a later FadeInLoop can raise it again without
// a restart.
void SoundLoaderManager::FadeOutLoop() { fadeOutLoop = true; }

void SoundLoaderManager::FadeInLoop() {
  fadeIn = true;
  engine::AudioSource* source = LoopSource();
  if (!source->isPlaying() && loopSoundName) {
    source->volume = 0;
    source->SetClip(loopSoundName);
    source->Play();
  }
}

// Only a weak reference is kept, so the caller must hold the shared pointer for as long as the
// sound is needed. SetClip starts the sound and sets its limits to 1, so a caller with its own
// range has to set it again afterwards, as SoundsEffects does.
void SoundLoaderManager::AddSpecialSound(const std::shared_ptr<SpecialSounds>& sound, bool loop) {
  if (!sound) return;
  if (!sound->isInitialized()) sound->SetAudiosource(cameraRef->AddComponent<engine::AudioSource>());
  specialSounds.push_back(sound);
  if (!stopAllSounds) sound->SetVolume(fxVolume * sound->maxVolume);
  sound->SetClip(sound->audioClip, loop, 1, 1, 1, 1);
}

// ---- the frame ------------------------------------------------------------------------------

void SoundLoaderManager::FadeOut(engine::AudioSource& source, bool& flag) {
  // With a fadeOutTime of 0.5 and frames of 0.02 seconds, each call takes off 0.04: from 1 the
  // volume reaches 0.08 after 23 calls, and the next call cuts it to 0. A frame time of zero
  // counts as 0.02, so the fade still ends while game time stands still.
  const float dt = engine::Time::deltaTime();
  if (source.volume > 0.1f) {
    source.volume -= (dt > 0 ? dt : 0.02f) / fadeOutTime;
    return;
  }
  source.volume = 0;
  // Lifts the block that StopSoundsWithFade put on new effects.
  canStartSound = true;
  fadeOutComplete = true;
  // Clears the caller's own flag through the reference, which lets one routine serve both the loop
  // and the effects.
  flag = false;
}

void SoundLoaderManager::FadeInSource(engine::AudioSource& source, float target) {
  if (!stopAllSounds && source.volume < target) {
    // The minimum keeps the last step from passing the target; the call after that ends the fade.
    // A mute ends it as well.
    source.volume = std::min(target, source.volume + engine::Time::deltaTime() / fadeInTime);
    return;
  }
  fadeIn = false;
}

void SoundLoaderManager::Update() {
  if (fadeOutLoop) {
    if (loopAudioSource) FadeOut(*loopAudioSource, fadeOutLoop);
    else fadeOutLoop = false;
  }
  if (fadeOutFx) {
    if (fxAudioSource) FadeOut(*fxAudioSource, fadeOutFx);
    else fadeOutFx = false;
  }
  if (fadeIn) {
    if (loopAudioSource) FadeInSource(*loopAudioSource, musicVolume);
    else fadeIn = false;
  }
  if (fadeOutComplete && startNewLoop) {
    fadeOutComplete = startNewLoop = false;
    // The fade-in step has already been passed in this frame, so the new loop begins to rise in
    // the next one.
    fadeIn = true;
    LoopSource()->SetClip(loopSoundName);
    LoopSource()->loop = true;
    LoopSource()->Play();
  }
  // Writing volumes during a fade would make the level jump, and during a mute it would make
  // sounds audible. The change stays pending in volumeChanged until neither applies.
  if (!fadeOutLoop && !fadeOutFx && !fadeIn && !stopAllSounds && volumeChanged) PushVolumes();
}

// ---- global controls ------------------------------------------------------------------------

void SoundLoaderManager::StopSoundsWithFade() {
  canStartSound = false;
  fadeOutLoop = bool(loopAudioSource);
  fadeOutFx = bool(fxAudioSource);
  // With no source to fade, nothing would later lift the block on effects, so it is lifted here.
  if (!fadeOutLoop && !fadeOutFx) canStartSound = true;
}

// Pauses the loop and effect sources instead of stopping them, so that ResumeAllSounds can
// continue from the same position. Special sounds are not affected.
void SoundLoaderManager::MuteAllSounds() {
  engine::Log::Info("MUTE ALL SOUNDS");
  stopAllSounds = true;
  for (engine::AudioSource* source : {loopAudioSource.get(), fxAudioSource.get()}) {
    if (!source) continue;
    source->volume = 0;
    if (source->isPlaying()) source->Pause();
  }
}

void SoundLoaderManager::ResumeAllSounds() {
  engine::Log::Info("RESUME ALL SOUNDS");
  if (!stopAllSounds) return;
  stopAllSounds = false;
  if (loopAudioSource) loopAudioSource->UnPause();
  if (fxAudioSource) {
    fxAudioSource->volume = fxVolume;
    fxAudioSource->UnPause();
  }
}

// loopSoundName is kept although the source loses its clip, so FadeInLoop can start the same loop
// again.
void SoundLoaderManager::StopAllSounds() {
  if (loopAudioSource) {
    loopAudioSource->volume = 0;
    loopAudioSource->Stop();
    loopAudioSource->SetClip(nullptr);
  }
  if (fxAudioSource) {
    fxAudioSource->volume = 0;
    fxAudioSource->Stop();
  }
}

void SoundLoaderManager::DestroyAllSounds() {
  engine::Log::Info("DESTROY ALL SOUNDS");
  for (engine::AudioSource* source : {loopAudioSource.get(), fxAudioSource.get()}) {
    if (!source) continue;
    source->volume = 0;
    source->SetClip(nullptr);
  }
  // Goes beyond the two sources above and stops the audio sources found in the world, whoever
  // created them.
  for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) source->Stop();
  fadeOutFx = false;
}

void SoundLoaderManager::StopFxSounds() {
  if (fxAudioSource) fxAudioSource->Stop();
}

void SoundLoaderManager::StopMusic() {
  if (loopAudioSource) loopAudioSource->Stop();
}

void SoundLoaderManager::StopSpecialSounds() {
  for (const auto& weak : specialSounds)
    if (auto sound = weak.lock()) sound->StopSound();
}

// ---- toggles ------------------------------------------------------------------------------

void SoundLoaderManager::ChangeFxState() {
  engine::Log::Info("fxOn " + std::to_string(fxOn) + " fxVolume " + std::to_string(fxVolume) + " currentFxVolume " +
                    std::to_string(currentFxVolume));
  currentFxVolume = fxVolume;
  // Switches between silence and full volume: turning effects on gives 1, whatever the level was
  // before.
  fxVolume = fxOn ? 0 : 1;
  fxOn = !fxOn;
  volumeChanged = true;
}

void SoundLoaderManager::ChangeMusicState() {
  engine::Log::Info("musicOn " + std::to_string(musicOn) + " musicVolume " + std::to_string(musicVolume) +
                    " currentMusicVolume " + std::to_string(currentMusicVolume));
  currentMusicVolume = musicVolume;
  musicVolume = musicOn ? 0 : 1;
  musicOn = !musicOn;
  volumeChanged = true;
}

// Nothing is paused here; the sources keep running at volume 0 once Update has pushed the change.
void SoundLoaderManager::SetSoundWhenInterstitial() {
  tempMusicVolume = musicVolume;
  fxVolume = musicVolume = 0;
  volumeChanged = true;
}

void SoundLoaderManager::RestoreSoundWhenInterstitial() {
  fxVolume = musicVolume = std::clamp(tempMusicVolume, 0.0f, 1.0f);
  volumeChanged = true;
}
