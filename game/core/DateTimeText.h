#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/WallClock.h"

// Instants as the save files store them: the decimal text of a signed 64-bit value,
// the UTC instant in 100 ns ticks since 0001-01-01 with the top bit set as the
// local-time marker, so it reads back right after a change of time zone.
class DateTimeText {
 public:
  static std::string Format(engine::WallClock::TimePoint instant);
  // nullopt for text that is not such a value.
  static std::optional<engine::WallClock::TimePoint> Parse(std::string_view text);
};
