#pragma once
#include <memory>

#include "engine/math/Vector.h"

namespace engine {

class AudioClip;

// What a voice sounds like this frame: gain already holds distance and volume.
struct VoiceParams {
  float gain = 1;
  float pitch = 1;
  bool positional = false;
  Vector3 position;
};

struct ListenerParams {
  float gain = 1;
  Vector3 position;
  Vector3 forward{0, 0, 1};
  Vector3 up{0, 1, 0};
};

// The output under the audio device: a fixed number of voices that play clips.
// The device decides what plays; a backend only makes it heard.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual int voiceCount() const = 0;
  virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, double offsetSeconds, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Set(int voice, const VoiceParams& params) = 0;
  virtual void SetListener(const ListenerParams& params) = 0;
  virtual void SetPaused(bool paused) = 0;
  // Once per frame: keeps streamed clips fed.
  virtual void Update() {}
  // True when the output is mixed in real time to a file, so a headless run must
  // keep real time for the file to match the game.
  virtual bool writesFile() const { return false; }
  // Seconds of sound the output has mixed so far; negative when it cannot tell.
  virtual double clock() const { return -1; }
};

}  // namespace engine
