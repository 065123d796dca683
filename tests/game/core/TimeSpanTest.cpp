/*
 * Checks that durations turn into text and back without loss, and that the parser refuses text the
 * formatter would not produce. The shape is an optional minus, optional days with a dot, two-digit
 * hours, minutes and seconds, and an optional fraction of seven digits.
 */
#include <gtest/gtest.h>

#include "game/core/TimeSpan.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TimeSpan Ticks(int64_t ticks) { return TimeSpan(ticks); }

TEST(TimeSpanText, FormatsAndParsesBack) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Each pair is tested in both directions. The smallest value lies one tick further from zero
  // than the largest, so its digits do not fit a positive span.
  for (const Case& c : {
           Case{0s, "00:00:00"},
           Case{6h, "06:00:00"},
           Case{5min, "00:05:00"},
           Case{-5min, "-00:05:00"},
           Case{23h + 59min + 59s, "23:59:59"},
           Case{24h, "1.00:00:00"},
           Case{days(1) + 2h + 3min + 4s + 500ms, "1.02:03:04.5000000"},
           Case{-(days(12) + 1s), "-12.00:00:01"},
           Case{Ticks(1), "00:00:00.0000001"},
           Case{-Ticks(1), "-00:00:00.0000001"},
           Case{TimeSpan::max(), "10675199.02:48:05.4775807"},
           Case{TimeSpan::min(), "-10675199.02:48:05.4775808"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatTimeSpan(c.span), c.text);
    EXPECT_EQ(ParseTimeSpan(c.text), c.span);
  }
}

TEST(TimeSpanText, RejectsTextOfAnyOtherShape) {
  // The last three lie just beyond the range, two of them by a single tick, and must be refused
  // instead of wrapping round.
  for (const char* text : {"", "6:00:00", "06:00", "24:00:00", "00:60:00", "00:00:60", "00:-1:00", "-1:00:00",
                           "--01:00:00", "+01:00:00", "00:00:00.5", "00:00:00.", ".01:00:00", "1.2.03:04:05",
                           "01:00:00 ", " 01:00:00", "ab:cd:ef", "99999999999999999999.00:00:00",
                           "10675199.02:48:05.4775808", "-10675199.02:48:05.4775809", "10675200.00:00:00"}) {
    EXPECT_EQ(ParseTimeSpan(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
