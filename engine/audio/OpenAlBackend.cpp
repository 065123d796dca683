/*
 * Plays voices through OpenAL sources. Start() picks one of two paths: a decoded clip is attached
 * whole from a shared buffer cache, while a streamed clip gets its own decoder and a queue of
 * buffers. Update() must run regularly to keep those queues filled. Release() is the common way
 * back to an idle voice, used by Start(), Stop() and the destructor. The pause flag is shared by
 * all voices, so sounds started during a pause wait for its end.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"

namespace engine {
namespace {

// Four buffers of 4096 frames hold 16384, about 0.37 s at 44100 Hz and normal pitch. That is how
// long a stream can go without an Update().
constexpr int kStreamBuffers = 4;
constexpr int kStreamFrames = 4096;

ALenum FormatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace

struct OpenAlBackend::CachedBuffer {
  std::weak_ptr<const AudioClip> clip;
  ALuint buffer = 0;
};

// The stream reads from the clip's encoded bytes, so the voice shares ownership of the clip.
// Declared after it, the stream is also destroyed before it.
struct OpenAlBackend::Voice {
  ALuint source = 0;
  std::shared_ptr<const AudioClip> clip;
  std::unique_ptr<OggStream> stream;
  ALuint streamBuffers[kStreamBuffers] = {};
  bool loop = false;
  bool wanted = false;  // started and not stopped: a stream that ran dry restarts
};

// The error pointer is written without a check and must not be null.
std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(int voices, std::string* error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    *error = "OpenAL found no output device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    *error = "OpenAL could not make a context on its device";
    return nullptr;
  }
  // From here the backend owns device and context, so the later failure return needs no cleanup of
  // its own: the destructor closes both.
  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend());
  backend->device_ = device;
  backend->context_ = context;
  // The plain specifier only says "OpenAL Soft"; the full one names the output.
  const ALCchar* name = alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT")
                            ? alcGetString(device, ALC_ALL_DEVICES_SPECIFIER)
                            : alcGetString(device, ALC_DEVICE_SPECIFIER);
  backend->deviceName_ = name ? name : "OpenAL";
  if (alcIsExtensionPresent(device, "ALC_SOFT_device_clock"))
    backend->getInteger64_ = alcGetProcAddress(device, "alcGetInteger64vSOFT");
  // Distance and volume are worked out by the device; OpenAL only places the sound.
  alDistanceModel(AL_NONE);
  // Running out of sources early is accepted: if 24 are asked for and 16 are made, voiceCount()
  // says 16.
  for (int i = 0; i < voices; ++i) {
    auto voice = std::make_unique<Voice>();
    alGenSources(1, &voice->source);
    if (alGetError() != AL_NO_ERROR) break;
    backend->voices_.push_back(std::move(voice));
  }
  if (backend->voices_.empty()) {
    *error = "OpenAL gave no sources";
    return nullptr;
  }
  return backend;
}

// Sources let go of their buffers first, because OpenAL refuses to delete a buffer still attached
// to one. The context must stop being current before it is destroyed.
OpenAlBackend::~OpenAlBackend() {
  for (auto& voice : voices_) {
    Release(*voice);
    alDeleteSources(1, &voice->source);
  }
  for (auto& [clip, cached] : buffers_) alDeleteBuffers(1, &cached->buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool OpenAlBackend::writesFile() const { return deviceName_.find("Wave File") != std::string::npos; }

// Seconds on the device's own clock, or -1 when it offers none; 2500000000 ns gives 2.5.
double OpenAlBackend::clock() const {
  if (!getInteger64_) return -1;
  ALCint64SOFT nanoseconds = 0;
  reinterpret_cast<LPALCGETINTEGER64VSOFT>(getInteger64_)(static_cast<ALCdevice*>(device_), ALC_DEVICE_CLOCK_SOFT, 1,
                                                          &nanoseconds);
  return double(nanoseconds) * 1e-9;
}

// Entries are keyed by address, which a new clip may reuse after an old one is freed. The weak
// pointer tells them apart: once expired, the AL buffer is kept but filled with the new samples. A
// voice in use holds its clip, so its entry cannot expire under it.
unsigned OpenAlBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  auto& cached = buffers_[clip.get()];
  if (cached && !cached->clip.expired()) return cached->buffer;
  if (!cached) {
    cached = std::make_unique<CachedBuffer>();
    alGenBuffers(1, &cached->buffer);
  }
  cached->clip = clip;
  alBufferData(cached->buffer, FormatOf(clip->channels), clip->samples.data(),
               ALsizei(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
  return cached->buffer;
}

void OpenAlBackend::Release(Voice& voice) {
  alSourceStop(voice.source);
  // Setting buffer 0 empties the queue too, which works only on a stopped source and must come
  // before the stream buffers are deleted.
  alSourcei(voice.source, AL_BUFFER, 0);
  if (voice.stream) {
    alDeleteBuffers(kStreamBuffers, voice.streamBuffers);
    voice.stream.reset();
  }
  voice.clip.reset();
  voice.wanted = false;
}

void OpenAlBackend::Start(int index, const std::shared_ptr<const AudioClip>& clip, double offsetSeconds, bool loop) {
  if (index < 0 || index >= voiceCount() || !clip) return;
  Voice& voice = *voices_[size_t(index)];
  Release(voice);
  // Written as a negated range so that NaN also falls back to 0, as does an offset at or past the
  // end.
  if (!(offsetSeconds >= 0 && offsetSeconds < clip->length())) offsetSeconds = 0;
  voice.clip = clip;
  voice.loop = loop;
  voice.wanted = true;
  if (clip->streamed()) {
    voice.stream = std::make_unique<OggStream>(clip->encoded);
    voice.stream->SeekFrame(int64_t(offsetSeconds * clip->sampleRate));
    alGenBuffers(kStreamBuffers, voice.streamBuffers);
    // Looping is done by Read(). A looping source would never report its queued buffers as
    // processed, and Refill() would get none back.
    alSourcei(voice.source, AL_LOOPING, AL_FALSE);
    std::vector<int16_t> pcm(size_t(kStreamFrames) * size_t(clip->channels));
    for (ALuint buffer : voice.streamBuffers) {
      const int frames = voice.stream->Read(pcm.data(), kStreamFrames, loop);
      // A short clip may end before all four buffers are filled; the unused ones stay unqueued
      // until Release() deletes them.
      if (frames <= 0) break;
      alBufferData(buffer, FormatOf(clip->channels), pcm.data(), ALsizei(frames * clip->channels * 2),
                   clip->sampleRate);
      alSourceQueueBuffers(voice.source, 1, &buffer);
    }
  } else {
    alSourcei(voice.source, AL_BUFFER, ALint(BufferFor(clip)));
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_SEC_OFFSET, float(offsetSeconds));
  }
  if (!paused_) alSourcePlay(voice.source);
}

void OpenAlBackend::Stop(int index) {
  if (index >= 0 && index < voiceCount()) Release(*voices_[size_t(index)]);
}

void OpenAlBackend::Set(int index, const VoiceParams& params) {
  if (index < 0 || index >= voiceCount()) return;
  const ALuint source = voices_[size_t(index)]->source;
  alSourcef(source, AL_GAIN, params.gain);
  alSourcef(source, AL_PITCH, params.pitch);
  // A non-positional sound is placed relative to the listener, so moving the listener does not
  // shift it.
  alSourcei(source, AL_SOURCE_RELATIVE, params.positional ? AL_FALSE : AL_TRUE);
  const Vector3 p = params.positional ? params.position : Vector3();
  // OpenAL's axes are right-handed: our forward (+Z) is its -Z.
  alSource3f(source, AL_POSITION, p.x, p.y, -p.z);
}

void OpenAlBackend::SetListener(const ListenerParams& params) {
  alListenerf(AL_GAIN, params.gain);
  alListener3f(AL_POSITION, params.position.x, params.position.y, -params.position.z);
  // OpenAL takes forward, then up, in one array. Z is negated here just as for the sources, or
  // left and right would disagree.
  const ALfloat orientation[6] = {params.forward.x, params.forward.y, -params.forward.z,
                                  params.up.x,      params.up.y,      -params.up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::SetPaused(bool paused) {
  // A repeated resume must do nothing, since alSourcePlay on a playing source starts it over.
  if (paused == paused_) return;
  paused_ = paused;
  for (auto& voice : voices_) {
    if (!voice->wanted) continue;
    if (paused) alSourcePause(voice->source);
    else alSourcePlay(voice->source);
  }
}

void OpenAlBackend::Refill(Voice& voice) {
  ALint processed = 0;
  alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
  std::vector<int16_t> pcm(size_t(kStreamFrames) * size_t(voice.clip->channels));
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    // A buffer can be refilled only after it has left the queue.
    alSourceUnqueueBuffers(voice.source, 1, &buffer);
    const int frames = voice.stream->Read(pcm.data(), kStreamFrames, voice.loop);
    // At the end of a stream that does not loop, the buffer stays out. The queue shrinks to
    // nothing, and the zero count below then prevents a restart.
    if (frames <= 0) continue;
    alBufferData(buffer, FormatOf(voice.clip->channels), pcm.data(), ALsizei(frames * voice.clip->channels * 2),
                 voice.clip->sampleRate);
    alSourceQueueBuffers(voice.source, 1, &buffer);
  }
  ALint state = 0, queued = 0;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
  // A long frame can let the queue run dry; carry on rather than fall silent.
  if (state == AL_STOPPED && queued > 0 && !paused_) alSourcePlay(voice.source);
}

void OpenAlBackend::Update() {
  for (auto& voice : voices_)
    if (voice->stream && voice->wanted) Refill(*voice);
}

}  // namespace engine
