/*
 * Keeps the most recently enabled listener in one shared slot and hands the application's pause to
 * the audio device.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(AudioListener);

namespace {
Ref<AudioListener>& Current() {
  static Ref<AudioListener> current;
  return current;
}
}  // namespace

void AudioListener::OnEnable() { Current() = this; }

// With A enabled, then B, disabling A leaves B current; disabling B empties the slot.
void AudioListener::OnDisable() {
  if (Current().get() == this) Current() = nullptr;
}

void AudioListener::OnApplicationPause(bool paused) { AudioDevice::Get().SetPaused(paused); }

AudioListener* AudioListener::current() { return Current().get(); }

}  // namespace engine
