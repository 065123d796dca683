#pragma once
#include <chrono>
#include <optional>

namespace engine {

// The device clock. Tests (and a clock set backwards) are modelled by overriding it.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now() { return override_ ? *override_ : std::chrono::system_clock::now(); }
  static void SetOverride(std::optional<TimePoint> now) { override_ = now; }

 private:
  static inline std::optional<TimePoint> override_;
};

}  // namespace engine
