#include "engine/core/Time.h"

#include <algorithm>


namespace engine {

namespace {
// A long stall (a breakpoint, a slow load) must not turn into seconds of catch-up.
constexpr float kMaxFrameDelta = 1.0f / 3.0f;
}  // namespace

void Time::BeginFrame(float unscaledDelta) {
  unscaledDeltaTime_ = std::clamp(unscaledDelta, 0.0f, kMaxFrameDelta);
  frameDelta_ = unscaledDeltaTime_ * timeScale_;
  deltaTime_ = frameDelta_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += frameDelta_;
  ++frameCount_;
}

void Time::BeginFixedStep() {
  inFixedStep_ = true;
  deltaTime_ = fixedDeltaTime_;
  fixedTime_ += fixedDeltaTime_;
}

void Time::EndFixedStep() {
  inFixedStep_ = false;
  deltaTime_ = frameDelta_;
}

void Time::Reset() {
  deltaTime_ = frameDelta_ = unscaledDeltaTime_ = 0;
  fixedDeltaTime_ = 0.02f;
  time_ = unscaledTime_ = fixedTime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
  inFixedStep_ = false;
}

}  // namespace engine
