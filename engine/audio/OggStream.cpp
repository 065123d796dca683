/*
 * Wraps stb_vorbis in two ways: DecodeAll turns a whole file into samples, while an OggStream
 * object keeps a decoder open and hands out frames on request. A failed open leaves the handle
 * null, after which Read gives 0 frames and SeekFrame does nothing.
 */
#include "engine/audio/OggStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>

namespace engine {

struct OggStream::Handle {
  stb_vorbis* vorbis;
};

std::optional<OggStream::Pcm> OggStream::DecodeAll(const std::vector<uint8_t>& bytes, std::string* error) {
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
    if (error) *error = "empty file";
    return std::nullopt;
  }
  int channels = 0, rate = 0;
  short* output = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &output);
  if (frames <= 0 || !output || channels <= 0 || channels > 2 || rate <= 0) {
    std::free(output);
    if (error) *error = frames < 0 ? "not an Ogg Vorbis file" : "no samples (or more than two channels)";
    return std::nullopt;
  }
  // A frame is one sample per channel, so 1000 stereo frames copy 2000 values. The decoder's
  // malloc'd block is freed once copied.
  Pcm pcm{channels, rate, std::vector<int16_t>(output, output + size_t(frames) * size_t(channels))};
  std::free(output);
  return pcm;
}

OggStream::OggStream(const std::vector<uint8_t>& bytes) {
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) return;
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr);
  if (!vorbis) return;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  if (info.channels <= 0 || info.channels > 2) {
    stb_vorbis_close(vorbis);
    return;
  }
  handle_ = new Handle{vorbis};
  channels_ = info.channels;
  sampleRate_ = int(info.sample_rate);
  frames_ = stb_vorbis_stream_length_in_samples(vorbis);
}

OggStream::~OggStream() {
  if (!handle_) return;
  stb_vorbis_close(handle_->vorbis);
  delete handle_;
}

// The decoder counts shorts on the way in but returns frames. Asked for 4096 stereo frames with
// 1000 left, a looping stream writes 1000, gets 0, rewinds, then asks for 6192 shorts at offset
// 2000.
int OggStream::Read(int16_t* out, int frames, bool loop) {
  if (!handle_) return 0;
  int written = 0;
  bool rewound = false;
  while (written < frames) {
    const int got = stb_vorbis_get_samples_short_interleaved(handle_->vorbis, channels_, out + written * channels_,
                                                             (frames - written) * channels_);
    written += got;
    if (got > 0) {
      // Progress was made, so the next end of stream may rewind again.
      rewound = false;
      continue;
    }
    // Twice at the start with nothing read: the stream is empty or broken.
    if (!loop || rewound) break;
    stb_vorbis_seek_start(handle_->vorbis);
    rewound = true;
  }
  return written;
}

void OggStream::SeekFrame(int64_t frame) {
  if (handle_) stb_vorbis_seek(handle_->vorbis, unsigned(frame < 0 ? 0 : frame));
}

}  // namespace engine
