#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Ogg Vorbis decoding (stb_vorbis): a whole file at once, or a stream read piece by
// piece for long loops. Broken data gives nullopt / an empty stream, never a crash.
class OggStream {
 public:
  struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // interleaved
  };
  static std::optional<Pcm> DecodeAll(const std::vector<uint8_t>& bytes, std::string* error);

  // The stream keeps a pointer into bytes, which must outlive it.
  explicit OggStream(const std::vector<uint8_t>& bytes);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  bool ok() const { return handle_ != nullptr; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  int64_t frames() const { return frames_; }
  // Fills out with up to `frames` interleaved frames; wraps to the start when looping.
  // Returns the frames written (fewer only at the end of a stream that does not loop).
  int Read(int16_t* out, int frames, bool loop);
  void SeekFrame(int64_t frame);

 private:
  struct Handle;
  Handle* handle_ = nullptr;
  int channels_ = 0;
  int sampleRate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace engine
