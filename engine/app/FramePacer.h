#pragma once
#include <chrono>

namespace engine {

// Keeps a real-time loop at no more than a target rate and measures the frame times.
class FramePacer {
 public:
  FramePacer();
  // Sleeps out the rest of this frame at `fps` (no cap when fps <= 0) and returns the
  // seconds since the previous call.
  float Pace(int fps);

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_;
};

}  // namespace engine
