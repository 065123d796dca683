#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class AudioSource;

// Decides once a frame what is heard: advances every source's clips by the frame's
// time, gives the output's few voices to the most important audible sounds (the ones
// already heard keep theirs on a tie, so nothing cuts out at random) and passes on
// volumes, pitches and places. Opens the sound device on first use; with none it plays
// silence and says so once.
class AudioDevice {
 public:
  static constexpr int kMaxVoices = 24;

  static AudioDevice& Get();
  // Closes the device (and finishes a file being written). Sound opens again on use.
  static void Shutdown();

  // Master volume over every source, 0..1.
  void SetMasterVolume(float volume);
  float masterVolume() const { return master_; }
  // The game went to the background: every sound holds until it comes back.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // Runs in the animation stage of each frame.
  void Update(float unscaledDelta);

  // Replaces the output; tests give a silent one to see voices handed out.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  const char* backendName();
  bool silent();

  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void ReleaseVoice(int voice);

 private:
  struct Candidate;
  AudioBackend& Backend();
  void Advance(float seconds);
  void AssignVoices();
  void KeepRealTime(float unscaledDelta);
  void LogRecorded(const AudioClip& clip);

  std::unique_ptr<AudioBackend> backend_;
  bool silent_ = false;
  std::vector<AudioSource*> sources_;
  std::vector<bool> voiceBusy_;
  float master_ = 1;
  bool paused_ = false;
  double audioClock_ = 0;
  double wallStart_ = -1;
};

}  // namespace engine
