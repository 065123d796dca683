#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound loaded by resource name ("Sounds/PopupOpen"): short clips are decoded once
// at load into 16-bit samples, long ones (ambience, engine loops, voices) keep their
// Ogg data and are decoded while they play. A missing or undecodable file is logged
// once and loads as nullptr.
class AudioClip {
 public:
  // Clips longer than this many seconds are streamed rather than decoded whole: a
  // decoded second costs 43 KB twice over (here and in the device's buffer), a stream
  // a decoder and four small buffers while it plays.
  static constexpr float kStreamLongerThan = 3.5f;

  std::string name;
  int channels = 1;
  int sampleRate = 22050;
  int64_t frames = 0;
  std::vector<int16_t> samples;  // interleaved; empty when streamed
  std::vector<uint8_t> encoded;  // the Ogg file, when streamed

  bool streamed() const { return !encoded.empty(); }
  float length() const { return sampleRate > 0 ? float(double(frames) / sampleRate) : 0; }

  // Cached by name; a failed load is remembered too, so it is logged only once.
  static std::shared_ptr<const AudioClip> Load(const std::string& resource);
  static std::shared_ptr<const AudioClip> Decode(const std::string& name, std::vector<uint8_t> bytes,
                                                 std::string* error);
  static std::shared_ptr<const AudioClip> FromSamples(const std::string& name, std::vector<int16_t> samples,
                                                      int channels, int sampleRate);
  static void ClearCache();
};

}  // namespace engine
