#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

// The output when there is no sound device: every voice plays silence, so the game
// runs the same, only unheard.
class SilentBackend : public AudioBackend {
 public:
  explicit SilentBackend(int voices) : voices_(voices) {}
  const char* name() const override { return "silence"; }
  int voiceCount() const override { return voices_; }
  void Start(int, const std::shared_ptr<const AudioClip>&, double, bool) override {}
  void Stop(int) override {}
  void Set(int, const VoiceParams&) override {}
  void SetListener(const ListenerParams&) override {}
  void SetPaused(bool) override {}

 private:
  int voices_;
};

}  // namespace engine
