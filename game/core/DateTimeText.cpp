/*
 * Stores an instant as the decimal text of a 64-bit number: 100 ns ticks since year 1 in the low
 * 62 bits, a marker in the top bit. Parse reverses Format, apart from fractions of a tick.
 */
#include "game/core/DateTimeText.h"

#include <charconv>
#include <cstdint>

namespace {

using engine::WallClock;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr uint64_t kLocalMarker = 1ull << 63;
constexpr uint64_t kTicksMask = (1ull << 62) - 1;
// The clock counts nanoseconds in 64 bits: about the years 1678 to 2261.
constexpr int64_t kClockRangeTicks = INT64_MAX / 100;

}  // namespace

std::string DateTimeText::Format(WallClock::TimePoint instant) {
  const int64_t ticks = std::chrono::duration_cast<Ticks>(instant.time_since_epoch()).count() + kUnixEpochTicks;
  // The marker is the sign bit, so the text is a negative number.
  const uint64_t bits = (uint64_t(ticks) & kTicksMask) | kLocalMarker;
  return std::to_string(int64_t(bits));
}

std::optional<WallClock::TimePoint> DateTimeText::Parse(std::string_view text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number; empty text, trailing characters and overflow are refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const int64_t ticks = int64_t(uint64_t(value) & kTicksMask);
  const int64_t sinceEpoch = ticks - kUnixEpochTicks;
  // Checked before the conversion, which multiplies by 100 and would overflow beyond this range.
  if (sinceEpoch > kClockRangeTicks || sinceEpoch < -kClockRangeTicks) return std::nullopt;
  return WallClock::TimePoint(std::chrono::duration_cast<WallClock::TimePoint::duration>(Ticks(sinceEpoch)));
}
