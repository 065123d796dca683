/*
 * Decides which sounds are heard and passes them to a backend with a fixed number of voices. Once
 * per frame Update moves every registered source's sounds forward in time, hands the voices to the
 * most important audible ones, and then places the listener. Positions are kept here rather than
 * read from the backend, so a sound without a voice still runs on and can join in at the right
 * spot later. A sound's voice index and the voiceBusy_ table must agree, which is why voices are
 * given back through ReleaseVoice.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <thread>

#include "engine/app/GameLoop.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// Runs at static initialization to hook Update into the frame; the comma expression only supplies
// a value to store. Unscaled time keeps sound independent of the game's time scale.
[[maybe_unused]] const bool registered =
    (GameLoop::AddStage(GameLoop::Stage::Animation, [] { AudioDevice::Get().Update(Time::unscaledDeltaTime()); }),
     true);

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A pitch read from a template may be anything; NaN or below zero holds the sound still.
float Rate(float pitch) { return std::isfinite(pitch) ? std::max(pitch, 0.0f) : 0.0f; }

Vector3 ListenerPosition() {
  AudioListener* listener = AudioListener::current();
  return listener ? listener->transform()->position() : Vector3();
}

// How loud a source is at the listener, before the master volume.
float Audibility(const AudioSource& source, float scale, const Vector3& ears) {
  if (source.mute) return 0;
  float gain = source.volume * scale;
  if (source.spatialBlend > 0) {
    const float d = glm::length(source.transform()->position() - ears);
    // Full volume up to minDistance, then falling as 1/d, and cut to 0 past maxDistance. With a
    // minimum of 2 and a distance of 8, fade is 0.25; a spatialBlend of 0.5 then gives 1 + (0.25 -
    // 1) * 0.5 = 0.625.
    const float fade = d > source.maxDistance ? 0 : source.minDistance / std::max(d, source.minDistance);
    gain *= 1 + (fade - 1) * std::clamp(source.spatialBlend, 0.0f, 1.0f);
  }
  return std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

// Points into the sources' own sounds, so it holds only within one AssignVoices call, while none
// are added or removed.
struct AudioDevice::Candidate {
  AudioSource* source;
  AudioSource::Sounding* sounding;
  float gain;
};

// Never destroyed: sources that outlive main (a world not shut down) still find it.
AudioDevice& AudioDevice::Get() {
  static AudioDevice* device = new AudioDevice;
  return *device;
}

void AudioDevice::Shutdown() {
  AudioDevice& device = Get();
  // Each sound forgets its voice before the backend goes, or it would carry an index into the next
  // one. The sources stay registered.
  for (AudioSource* source : device.sources_) {
    if (source->main_) source->main_->voice = -1;
    for (auto& shot : source->oneShots_) shot.voice = -1;
  }
  device.backend_.reset();
  device.voiceBusy_.clear();
  device.wallStart_ = -1;
}

// Opens the output on first use and falls back to silence, so callers always get a backend.
AudioBackend& AudioDevice::Backend() {
  if (backend_) return *backend_;
  std::string error;
  if (auto openal = OpenAlBackend::Open(kMaxVoices, &error)) {
    Log::Info(std::string("Sound plays through ") + openal->name());
    backend_ = std::move(openal);
    silent_ = false;
  } else {
    Log::Warning("No sound device (" + error + "); the game plays silent");
    backend_ = std::make_unique<SilentBackend>(kMaxVoices);
    silent_ = true;
  }
  voiceBusy_.assign(size_t(backend_->voiceCount()), false);
  // The pause may have been set before there was a backend to tell.
  backend_->SetPaused(paused_);
  return *backend_;
}

void AudioDevice::UseBackend(std::unique_ptr<AudioBackend> backend) {
  Shutdown();
  backend_ = std::move(backend);
  silent_ = false;
  voiceBusy_.assign(size_t(backend_->voiceCount()), false);
}

const char* AudioDevice::backendName() { return Backend().name(); }

bool AudioDevice::silent() {
  Backend();
  return silent_;
}

void AudioDevice::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioDevice::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Log::Info(paused ? "Sound paused in the background" : "Sound resumed");
  if (backend_) backend_->SetPaused(paused);
}

void AudioDevice::Register(AudioSource* source) { sources_.push_back(source); }

void AudioDevice::Unregister(AudioSource* source) { std::erase(sources_, source); }

void AudioDevice::ReleaseVoice(int voice) {
  // Accepts -1, so callers can swap out a sound's voice without checking whether it had one.
  if (voice < 0 || size_t(voice) >= voiceBusy_.size()) return;
  voiceBusy_[size_t(voice)] = false;
  if (backend_) backend_->Stop(voice);
}

void AudioDevice::Advance(float seconds) {
  auto step = [this, seconds](AudioSource::Sounding& s, float pitch) {
    const double length = s.clip ? s.clip->length() : 0;
    s.position += double(seconds) * Rate(pitch);
    // A loop keeps the remainder: at 1.9 s of a 2 s clip, a 0.2 s step lands on 0.1 s. The length
    // check avoids fmod by zero.
    if (s.loop && length > 0) s.position = std::fmod(s.position, length);
    const bool over = !s.loop && s.position >= length;
    if (over) ReleaseVoice(std::exchange(s.voice, -1));
    return over;
  };
  for (AudioSource* source : sources_) {
    // Pausing a source holds only its main sound; its one-shots play to their end.
    if (source->main_ && !source->paused_ && step(*source->main_, source->pitch)) source->main_.reset();
    std::erase_if(source->oneShots_, [&](AudioSource::Sounding& s) { return step(s, source->pitch); });
  }
}

void AudioDevice::AssignVoices() {
  const Vector3 ears = ListenerPosition();
  std::vector<Candidate> heard;
  auto consider = [&](AudioSource* source, AudioSource::Sounding& s, bool playing) {
    if (playing && s.clip && !std::exchange(s.announced, true) && backend_->writesFile()) LogRecorded(*s.clip);
    const float gain = playing && s.clip ? Audibility(*source, s.scale, ears) : 0;
    if (gain > 0) heard.push_back({source, &s, gain});
    else ReleaseVoice(std::exchange(s.voice, -1));
  };
  for (AudioSource* source : sources_) {
    const bool active = source->isActiveAndEnabled();
    if (source->main_) consider(source, *source->main_, active && !source->paused_);
    for (auto& shot : source->oneShots_) consider(source, shot, active);
  }
  // Lower priority numbers come first. Among equals, a sound that already has a voice beats a
  // louder one without, which keeps voices from changing hands as gains shift.
  std::stable_sort(heard.begin(), heard.end(), [](const Candidate& a, const Candidate& b) {
    if (a.source->priority != b.source->priority) return a.source->priority < b.source->priority;
    if ((a.sounding->voice >= 0) != (b.sounding->voice >= 0)) return a.sounding->voice >= 0;
    return a.gain > b.gain;
  });
  const size_t voices = std::min(heard.size(), voiceBusy_.size());
  // The losers give up their voices before any winner looks for one; the search below counts on
  // finding a free entry.
  for (size_t i = voices; i < heard.size(); ++i) ReleaseVoice(std::exchange(heard[i].sounding->voice, -1));
  for (size_t i = 0; i < voices; ++i) {
    Candidate& c = heard[i];
    if (c.sounding->voice < 0) {
      const auto free = std::find(voiceBusy_.begin(), voiceBusy_.end(), false);
      c.sounding->voice = int(free - voiceBusy_.begin());
      *free = true;
      backend_->Start(c.sounding->voice, c.sounding->clip, c.sounding->position, c.sounding->loop);
    }
    const bool positional = c.source->spatialBlend > 0;
    // The backend gets a pitch of at least 0.01, while Advance lets a pitch of 0 hold the position
    // still.
    backend_->Set(c.sounding->voice, {c.gain, std::max(Rate(c.source->pitch), 0.01f), positional,
                                      positional ? c.source->transform()->position() : Vector3()});
  }
}

// What a recording holds and from when, so a test can find each sound in the file.
void AudioDevice::LogRecorded(const AudioClip& clip) {
  char line[256];
  std::snprintf(line, sizeof line, "Sound %s starts at %.3f s of the recording", clip.name.c_str(),
                backend_->clock());
  Log::Info(line);
}

void AudioDevice::Update(float unscaledDelta) {
  // The steps below use backend_ directly, so it must exist first. Advance comes before
  // AssignVoices so that voices of finished sounds are free in the same frame.
  Backend();
  if (!paused_) Advance(unscaledDelta);
  AssignVoices();
  ListenerParams ears{master_, ListenerPosition()};
  if (AudioListener* listener = AudioListener::current()) {
    ears.forward = listener->transform()->forward();
    ears.up = listener->transform()->up();
  }
  backend_->SetListener(ears);
  backend_->Update();
  KeepRealTime(unscaledDelta);
}

// The file writer mixes in real time while a headless run races ahead: hold each frame
// to its length so what the file holds lines up with the game.
void AudioDevice::KeepRealTime(float unscaledDelta) {
  if (!backend_->writesFile() || !Application::isHeadless()) return;
  if (wallStart_ < 0) {
    wallStart_ = WallSeconds();
    audioClock_ = 0;
  }
  audioClock_ += unscaledDelta;
  // Compares running totals rather than single frames, so a slow frame is made up by shorter
  // sleeps later. With 0.5 s played and 0.3 s elapsed, it sleeps 0.2 s.
  const double ahead = audioClock_ - (WallSeconds() - wallStart_);
  if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
}

}  // namespace engine
