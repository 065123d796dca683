/*
 * Tests the helpers that turn numbers and names into display text: unit conversion, unit labels,
 * coloured markup and spacing of joined words. The overloads that take a unit system run without a
 * game, while those without one read the player's setting and need a booted game.
 */
#include <gtest/gtest.h>

#include "game/core/GeneralFunctions.h"
#include "game/core/SettingsManager.h"
#include "support/GameFixture.h"

namespace {

using GF = GeneralFunctions;

TEST(GeneralFunctionsUnits, ConvertAndTruncatePerUnitSystem) {
  struct Case {
    Metrics metric;
    int distance, altitude, weight;
    const char *distanceUnit, *speedUnit;
  };
  // Results are cut, not rounded: 100 km is about 53.996 nautical miles and shows as 53.
  for (const Case& c : {Case{Metrics::Metric, 100, 100, 100, " KM", "KMH"},
                        Case{Metrics::Imperial, 62, 328, 110, " MI", "MPH"},
                        Case{Metrics::Knots, 53, 328, 110, " NM", "KN"}}) {
    SCOPED_TRACE(EnumName(c.metric));
    EXPECT_EQ(GF::GetDistance(100, c.metric), c.distance);
    EXPECT_EQ(GF::GetAltitude(100, c.metric), c.altitude);
    EXPECT_EQ(GF::GetWeight(100, c.metric), c.weight);
    EXPECT_EQ(GF::GetDistanceUnit(c.metric), c.distanceUnit);
    EXPECT_EQ(GF::GetSpeedUnit(c.metric), c.speedUnit);
  }
  // Rounding down would give -63 here.
  EXPECT_EQ(GF::GetDistance(-100, Metrics::Imperial), -62) << "truncated toward zero";
}

TEST(GeneralFunctionsUnits, CargoUnitPerCategory) {
  EXPECT_EQ(GF::GetCargoUnit(BoatCategory::Tanker), "DWT");
  EXPECT_EQ(GF::GetCargoUnit(BoatCategory::Container), "TAU");
  EXPECT_EQ(GF::GetCargoUnit(BoatCategory::Cruise), "PAS");
}

TEST(GeneralFunctionsText, ColoredTextUsesUpperCaseHexAndIgnoresAlpha) {
  struct Case {
    engine::Color color;
    const char* expected;
  };
  // Channels are scaled by 255 and cut, so 0.5 gives 127.5 and then 7F. Values outside 0 to 1 are
  // limited first: 2 becomes FF and -1 becomes 00.
  for (const Case& c : {Case{{1, 0.5f, 0, 0.2f}, "<color=#FF7F00>x</color>"},
                        Case{{0.0392f, 0.6706f, 0.9999f}, "<color=#09ABFE>x</color>"},
                        Case{{2, -1, 1.0001f}, "<color=#FF00FF>x</color>"}}) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(GF::ColoredText("x", c.color), c.expected);
  }
}

TEST(GeneralFunctionsText, AddSpaceInStringSplitsCapitalsFromTheThirdLetterOn) {
  // A capital in second place gets no space, so "ABc" stays whole, while "ABCD" is split before C
  // and before D.
  for (const auto& [word, shown] : std::initializer_list<std::pair<const char*, const char*>>{
           {"TelAviv", "Tel Aviv"}, {"LittleDotty", "Little Dotty"}, {"", ""}, {"Bari", "Bari"},
           {"ABc", "ABc"}, {"ABCD", "AB C D"}, {"x", "x"}}) {
    EXPECT_EQ(GF::AddSpaceInString(word), shown) << word;
  }
}

class GeneralFunctionsInGame : public GameFixture {};

TEST_F(GeneralFunctionsInGame, FollowTheUnitSetting) {
  Boot();
  // No unit has been chosen yet, and 53 shows that knots are the default.
  EXPECT_EQ(GF::GetDistance(100), 53);
  EXPECT_EQ(GF::GetSpeedUnit(), "KN");
  GameManager::Instance()->SettingsManager()->SetMetric(Metrics::Imperial);
  EXPECT_EQ(GF::GetSpeed(100), 62);
  EXPECT_EQ(GF::GetDistanceUnit(), " MI");
  EXPECT_EQ(GF::GetAltitudeUnit(), " ft");
  GameManager::Instance()->SettingsManager()->SetMetric(Metrics::Metric);
  EXPECT_EQ(GF::GetAltitudeUnit(), " m");
  EXPECT_EQ(GF::GetWeightUnit(), "T");
}

}  // namespace
