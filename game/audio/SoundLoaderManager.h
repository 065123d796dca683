/*
 * Declares the shared sound player and the state that its calls leave for Update to act on. A
 * request may set a volume, a flag or the next clip, and the audible result can follow some frames
 * later. Code that changes the public fields directly has to raise volumeChanged itself for a new
 * volume to reach the sources.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/SoundNames.h"

class AllSounds;
class SpecialSounds;

// The game-wide sound player on the game-manager object: one source for interface and
// event effects, one for the looping background, and the special sounds others drive,
// so a change of volume reaches them all. A sound without a clip plays as silence.
class SoundLoaderManager : public engine::Component {
 public:
  // Both sources are created on demand and can be null.
  engine::Ref<engine::AudioSource> loopAudioSource;
  engine::Ref<engine::AudioSource> fxAudioSource;
  // Weak, so the player doesn't keep a sound alive after its owner has released it.
  std::vector<std::weak_ptr<SpecialSounds>> specialSounds;
  float fxVolume = 1;
  float musicVolume = 0;
  // The levels in force just before the last toggle, recorded by ChangeFxState and
  // ChangeMusicState.
  float currentFxVolume = 0;
  float currentMusicVolume = 0;
  bool fxOn = false;
  bool musicOn = false;
  // Seconds for a full sweep between 0 and 1. The fades divide by these, so InitializeSoundManager
  // has to set them before a fade starts.
  float fadeInTime = 0;
  float fadeOutTime = 0;
  bool fadeOutLoop = false;
  bool fadeIn = false;
  bool fadeOutFx = false;
  // The clip of the loop last asked for; during a change it is already the new one while the
  // source still plays the old.
  std::shared_ptr<const engine::AudioClip> loopSoundName;
  bool fadeOutComplete = false;
  bool startNewLoop = false;
  bool stopAllSounds = false;
  // Gates effects only; AddLoopSound and AddSpecialSound don't check it.
  bool canStartSound = false;
  bool volumeChanged = false;
  SoundNames currentLoopSound = SoundNames::PopupOpen;
  float tempMusicVolume = 0;
  engine::Ref<engine::GameObject> cameraRef;

  void Awake() override;
  void Update() override;

  void InitializeSoundManager(float _volume);
  // Limited to 0..1, for effects and music alike.
  void SetSoundVolume(float adjustPercent);
  void SetFxVolume(float volume);
  void SetMusicVolume(float volume);
  float GetFxVolume() const { return fxVolume; }
  float GetMusicVolume() const { return musicVolume; }
  float GetSoundVolume() const { return musicVolume; }

  void AddFxSound(SoundNames _sound, bool loop);
  void AddFxSound(const std::shared_ptr<const engine::AudioClip>& _sound, bool loop);
  void AddLoopSound(SoundNames sound, bool _fadeIn, bool loop);
  void FadeOutLoop();
  void FadeInLoop();
  void AddSpecialSound(const std::shared_ptr<SpecialSounds>& sound, bool loop);

  void StopSoundsWithFade();
  void MuteAllSounds();
  void ResumeAllSounds();
  void StopAllSounds();
  void DestroyAllSounds();
  void StopFxSounds();
  void StopMusic();
  void StopSpecialSounds();

  void ChangeFxState();
  void ChangeMusicState();
  // Changes the flag alone and leaves the volume as it is, unlike ChangeFxState.
  void SetFxStatus(bool on) { fxOn = on; }
  void SetMusicStatus(bool on) { musicOn = on; }
  bool GetFxStatus() const { return fxOn; }
  bool GetMusicStatus() const { return musicOn; }

  // Calls must come in pairs: a second one before the restore would save a volume of 0.
  void SetSoundWhenInterstitial();
  void RestoreSoundWhenInterstitial();

  std::shared_ptr<const engine::AudioClip> LoadSoundByName(const std::string& _soundName,
                                                          const std::string& folderName);

  // The identifiers asked for lately, oldest first (bounded).
  const std::vector<SoundNames>& requestedSounds() const { return requested_; }

 private:
  AllSounds* Table();
  engine::AudioSource* FxSource();
  engine::AudioSource* LoopSource();
  void FadeOut(engine::AudioSource& source, bool& flag);
  void FadeInSource(engine::AudioSource& source, float target);
  void PushVolumes();

  engine::Ref<AllSounds> table_;
  std::vector<SoundNames> requested_;
};
