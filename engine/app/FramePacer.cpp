#include "engine/app/FramePacer.h"

#include <thread>

namespace engine {
namespace {

// Waking a little early leaves vsync the last word: a late wake-up would miss a refresh.
constexpr auto kSlack = std::chrono::milliseconds(1);

}  // namespace

FramePacer::FramePacer() : last_(Clock::now()) {}

float FramePacer::Pace(int fps) {
  if (fps > 0) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(last_ + period - kSlack);
  }
  const Clock::time_point now = Clock::now();
  const float seconds = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return seconds;
}

}  // namespace engine
