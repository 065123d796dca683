#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OggStream;

// The sound device through OpenAL Soft: one AL source per voice, one AL buffer per
// decoded clip, a small ring of buffers per streamed clip. Open() gives nullptr with
// the reason when no device or context can be had.
class OpenAlBackend : public AudioBackend {
 public:
  static std::unique_ptr<OpenAlBackend> Open(int voices, std::string* error);
  ~OpenAlBackend() override;

  const char* name() const override { return deviceName_.c_str(); }
  int voiceCount() const override { return int(voices_.size()); }
  void Start(int voice, const std::shared_ptr<const AudioClip>& clip, double offsetSeconds, bool loop) override;
  void Stop(int voice) override;
  void Set(int voice, const VoiceParams& params) override;
  void SetListener(const ListenerParams& params) override;
  void SetPaused(bool paused) override;
  void Update() override;
  bool writesFile() const override;
  double clock() const override;

 private:
  struct Voice;
  struct CachedBuffer;

  OpenAlBackend() = default;
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  void Refill(Voice& voice);
  void Release(Voice& voice);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string deviceName_;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::unordered_map<const AudioClip*, std::unique_ptr<CachedBuffer>> buffers_;
  bool paused_ = false;
  void* getInteger64_ = nullptr;  // alcGetInteger64vSOFT, where the device has it
};

}  // namespace engine
