/*
 * Keeps a source's sounds as plain records: at most one for the main clip and a list for the
 * one-shots. Starting a sound writes a record with no voice (-1), and nothing is sent to the
 * output from here; the device, a friend, works on the records. Stopping hands the voice back
 * before the record is dropped.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

AudioSource::AudioSource() { AudioDevice::Get().Register(this); }

// Voices go back while the source is still registered.
AudioSource::~AudioSource() {
  Stop();
  AudioDevice::Get().Unregister(this);
}

void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clipName);
  v.Field("volume", volume);
  v.Field("pitch", pitch);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("mute", mute);
  v.Field("spatialBlend", spatialBlend);
  v.Field("minDistance", minDistance);
  v.Field("maxDistance", maxDistance);
  v.Field("priority", priority);
}

void AudioSource::Awake() {
  if (!clip_ && !clipName.empty()) clip_ = AudioClip::Load(clipName);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// The record is set to -1 as its voice is read, so releasing it twice cannot give up a voice that
// has since gone to another sound.
void AudioSource::Release(Sounding& sounding) { AudioDevice::Get().ReleaseVoice(std::exchange(sounding.voice, -1)); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  StopClip();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  StopClip();
  if (clip_) main_ = Sounding{clip_, 0, loop, 1, -1};
}

void AudioSource::StopClip() {
  if (main_) Release(*main_);
  main_.reset();
  paused_ = false;
}

void AudioSource::Stop() {
  StopClip();
  for (auto& shot : oneShots_) Release(shot);
  oneShots_.clear();
}

// With no main clip the flag stays false.
void AudioSource::Pause() { paused_ = main_.has_value(); }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (clip) oneShots_.push_back({std::move(clip), 0, false, volumeScale, -1});
}

int AudioSource::voicesHeld() const {
  int held = main_ && main_->voice >= 0 ? 1 : 0;
  for (const auto& shot : oneShots_) held += shot.voice >= 0 ? 1 : 0;
  return held;
}

}  // namespace engine
