/*
 * Converts time spans to text and back for storage, without losing a tick. Formatting splits the
 * span's magnitude into days, clock parts and a fraction. Parsing consumes the text from the front
 * through ReadInt and Expect, then checks ranges and overflow before it builds the result.
 */
#include "game/core/TimeSpan.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

// Exactly `digits` decimal digits; from_chars alone would also take a minus sign.
bool ReadInt(std::string_view& text, size_t digits, int64_t& out) {
  if (digits == 0 || text.size() < digits) return false;
  for (size_t i = 0; i < digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  // The day count may have any number of digits, so this can still fail when the value does not
  // fit in 64 bits.
  auto [end, ec] = std::from_chars(text.data(), text.data() + digits, out);
  if (ec != std::errc() || end != text.data() + digits) return false;
  text.remove_prefix(digits);
  return true;
}

// Consumes the character only on a match, so it also serves to test for optional parts.
bool Expect(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::string FormatTimeSpan(TimeSpan span) {
  int64_t ticks = span.count();
  const bool negative = ticks < 0;
  // Work on the magnitude without overflowing at the most negative value.
  const uint64_t magnitude = negative ? uint64_t(-(ticks + 1)) + 1 : uint64_t(ticks);
  // For 937845000000 ticks this yields 1 day, 2 hours, 3 minutes, 4 seconds and a fraction of
  // 5000000, written "1.02:03:04.5000000".
  const uint64_t days = magnitude / kTicksPerDay;
  uint64_t rest = magnitude % kTicksPerDay;
  const uint64_t hours = rest / (3600 * kTicksPerSecond);
  rest %= 3600 * kTicksPerSecond;
  const uint64_t minutes = rest / (60 * kTicksPerSecond);
  rest %= 60 * kTicksPerSecond;
  const uint64_t seconds = rest / kTicksPerSecond;
  const uint64_t fraction = rest % kTicksPerSecond;
  char buffer[64];
  int n = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
  if (days) n += std::snprintf(buffer + n, sizeof buffer - size_t(n), "%llu.", (unsigned long long)days);
  n += std::snprintf(buffer + n, sizeof buffer - size_t(n), "%02llu:%02llu:%02llu", (unsigned long long)hours,
                     (unsigned long long)minutes, (unsigned long long)seconds);
  if (fraction) std::snprintf(buffer + n, sizeof buffer - size_t(n), ".%07llu", (unsigned long long)fraction);
  return buffer;
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  const bool negative = Expect(text, '-');
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  // A dot before the first colon ends the days; in "06:00:00.5000000" the dot comes later and
  // belongs to the fraction.
  if (const size_t dot = text.find('.'), colon = text.find(':'); dot != std::string_view::npos && dot < colon) {
    if (!ReadInt(text, dot, days) || !Expect(text, '.')) return std::nullopt;
  }
  if (!ReadInt(text, 2, hours) || !Expect(text, ':') || !ReadInt(text, 2, minutes) || !Expect(text, ':') ||
      !ReadInt(text, 2, seconds))
    return std::nullopt;
  // The fraction is optional, but after a dot exactly seven digits must follow, one tick being the
  // seventh decimal place.
  if (Expect(text, '.') && !ReadInt(text, 7, fraction)) return std::nullopt;
  if (!text.empty() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  // Whatever FormatTimeSpan writes reads back, down to the most negative span.
  const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  // Checked before multiplying, so the product cannot overflow; at most 10675199 days pass. The
  // rest is then compared with the room left, which avoids an overflowing sum.
  if (uint64_t(days) > limit / kTicksPerDay) return std::nullopt;
  const uint64_t rest = uint64_t(((hours * 60 + minutes) * 60 + seconds) * kTicksPerSecond + fraction);
  const uint64_t magnitude = uint64_t(days) * kTicksPerDay;
  if (rest > limit - magnitude) return std::nullopt;
  const uint64_t ticks = magnitude + rest;
  // Negating in unsigned arithmetic also handles the most negative span, whose magnitude has no
  // positive int64_t.
  return TimeSpan(negative ? int64_t(0 - ticks) : int64_t(ticks));
}
