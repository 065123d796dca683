/*
 * Checks that wall-clock instants survive being written as signed decimal text and read back, and
 * that malformed text yields no value.
 */
#include <gtest/gtest.h>

#include "game/core/DateTimeText.h"

namespace {

using namespace std::chrono;
using Instant = engine::WallClock::TimePoint;

Instant At(year_month_day day, nanoseconds sinceMidnight = {}) {
  return Instant(duration_cast<Instant::duration>(sys_days(day).time_since_epoch() + sinceMidnight));
}

TEST(DateTimeText, InstantsReadBackToTheTick) {
  // 1234500 ns is 12345 ticks of 100 ns, so a coarser format would lose digits; the other dates
  // lie on, before and far from the Unix epoch.
  for (const Instant instant : {At(year(2024) / 3 / 1, hours(12) + nanoseconds(1234500)), At(year(1970) / 1 / 1),
                                At(year(1969) / 12 / 31, hours(23)), At(year(1700) / 1 / 1), At(year(2200) / 6 / 1)}) {
    const std::string text = DateTimeText::Format(instant);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.front(), '-') << "the local-time marker is the top bit";
    EXPECT_EQ(DateTimeText::Parse(text), instant);
  }
}

TEST(DateTimeText, TheUnixEpochIsItsKnownTickCount) {
  // 621355968000000000 ticks from 0001-01-01, with the top bit set.
  EXPECT_EQ(DateTimeText::Format(At(year(1970) / 1 / 1)), "-8602016068854775808");
}

TEST(DateTimeText, TextThatIsNoInstantIsRejected) {
  // Besides stray characters and overflow, numbers are refused too: "0" lacks the top bit, and the
  // last one has nothing but it.
  for (const char* text : {"", "abc", "123x", " 5", "5 ", "1e9", "99999999999999999999", "-", "0",
                           "-9223372036854775808"}) {
    EXPECT_EQ(DateTimeText::Parse(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
