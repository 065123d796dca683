/*
 * Builds clips from resources, encoded bytes or ready samples. Load goes through a cache shared by
 * the whole process and calls Decode on a miss; Decode probes the data first, then either keeps it
 * encoded or unpacks it, depending on length.
 */
#include "engine/audio/AudioClip.h"

#include <unordered_map>

#include "engine/audio/OggStream.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& resource) {
  auto& cache = Cache();
  // Tests for the entry, not the pointer, so a remembered failure returns null without reading the
  // file again.
  if (auto it = cache.find(resource); it != cache.end()) return it->second;
  std::string error;
  std::shared_ptr<const AudioClip> clip;
  if (auto bytes = ResourcePath::ReadBytes(resource, &error)) clip = Decode(resource, std::move(*bytes), &error);
  if (!clip) Log::Error("Sound " + resource + " can't be played (" + error + "); it stays silent");
  return cache[resource] = clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(const std::string& name, std::vector<uint8_t> bytes,
                                                   std::string* error) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  {
    // The probe has its own block so that it is gone before the bytes are moved from.
    OggStream probe(bytes);
    if (!probe.ok() || probe.frames() <= 0) {
      if (error) *error = "not an Ogg Vorbis file";
      return nullptr;
    }
    clip->channels = probe.channels();
    clip->sampleRate = probe.sampleRate();
    clip->frames = probe.frames();
  }
  if (clip->length() > kStreamLongerThan) {
    clip->encoded = std::move(bytes);
    return clip;
  }
  auto pcm = OggStream::DecodeAll(bytes, error);
  if (!pcm) return nullptr;
  // The count comes from the decoded samples and replaces the probe's: 2000 stereo samples make
  // 1000 frames.
  clip->frames = int64_t(pcm->samples.size() / size_t(pcm->channels));
  clip->samples = std::move(pcm->samples);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(const std::string& name, std::vector<int16_t> samples,
                                                        int channels, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  // At least one channel, or the division below would be by zero.
  clip->channels = channels < 1 ? 1 : channels;
  clip->sampleRate = sampleRate;
  clip->frames = int64_t(samples.size() / size_t(clip->channels));
  clip->samples = std::move(samples);
  return clip;
}

// Clips still held elsewhere stay alive through their shared pointers.
void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
