/*
 * Fixes the JSON form of the saved records: member names and their order, how numbers and enums
 * are written, and what happens to incomplete or wrong input. Most tests go through ToJson and
 * RoundTrip, which report a failure with the serializer's own error text. Reading fills in a fresh
 * record, so absent members keep their defaults, while a member of the wrong type fails the whole
 * read and is named by its path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <random>

#include "game/core/save/SaveJson.h"
#include "game/core/save/SavedProperties.h"

namespace {

// A failure is recorded without stopping the test, and the caller goes on with an empty text.
template <class R>
std::string ToJson(const R& record) {
  std::string error;
  const std::optional<std::string> text = SaveJson::ToJson(record, error);
  EXPECT_TRUE(text) << error;
  return text.value_or("");
}

// The record type is deduced from the argument, so the text is read back as the type it was
// written from. If reading fails, the fresh record returned can't hide it, because the failure is
// already recorded.
template <class R>
R RoundTrip(const R& record) {
  std::string error;
  const std::optional<R> back = SaveJson::FromJson<R>(ToJson(record), error);
  EXPECT_TRUE(back) << error;
  return back.value_or(R{});
}

TEST(SaveJson, FreshGameRecordIsWrittenCompactWithAbsentSettingsAsFreshValues) {
  // Absent settings are not left out or written as null: they appear as a full object of zeros.
  // Lists are written even when empty.
  EXPECT_EQ(ToJson(SavedGameProperties{}),
            R"({"rateSeen":false,"settings":{"soundVolume":0.0,"metric":0,)"
            R"("defaultDeviceResolution":{"width":0.0,"height":0.0},"quality":{"qualityLevel":0,)"
            R"("resolutionLevel":0},"language":0,"input":0,"tiltSensitivity":0.0},"numberOfGameEnteries":0,)"
            R"("playerRate":false,"shareOnFacebook":false,"freeCoinsGived":[],"crossPromo":0,"promoGameName":""})");
}

TEST(SaveJson, PlayerMembersFollowTheFieldOrder) {
  const std::vector<std::string> expected = {
      "totalCredits", "totalCoins", "totalXp", "allTimeCredits", "allTimeCoins", "jobsDone",
      "distanceTraveled", "gameTime", "realGameTime", "owenedBoats", "selectedBoat", "currentPort",
      "coinsCurrentBalance", "creditsCurrentBalance", "coinsPreviousBalance", "creditsPreviousBalance",
      "boatTransform", "mapTransform", "boatVelocity", "accMainPercent", "accFrontPercent", "accBackPercent",
      "fuel", "life", "lightsOn", "RPM", "missionXP", "bonusXP", "dockingMode", "haveSpeedBoost",
      "speedBoostType", "destinationPort", "missionCategory", "prize", "missionDistance", "selectMissionPort",
      "timeHolder", "showOneTime", "newBoats"};
  // ordered_json keeps members in the order of the text. The plain json type sorts them by key,
  // which would hide the order being tested.
  const auto json = nlohmann::ordered_json::parse(ToJson(SavedPlayerProperties{}));
  std::vector<std::string> keys;
  for (const auto& member : json.items()) keys.push_back(member.key());
  EXPECT_EQ(keys, expected);
}

TEST(SaveJson, NestedRecordsVectorsAndFloatsHaveTheirSavedForm) {
  SavedPlayerProperties player;
  // Values are picked to show the written form: fractions, whole floats, and enums whose numbers
  // are not all zero.
  const UpgradeVisual livery({{0.1f, 0.5f, 1, 255}}, {{TextPosition::Body, "TARVIK", {255, 255, 255, 255}}},
                             FlagsEnum::Spain, {FlagsEnum::Tarvik, FlagsEnum::Spain});
  player.owenedBoats.push_back({BoatName::Tanker_Ship_0, 1600, 99.9f, livery});
  player.timeHolder.push_back({"DailyReward", "638000000000000000", ""});
  const std::string text = ToJson(player);
  // Whole floats keep their ".0", and 0.1f is written as 0.1, not as the longer
  // 0.10000000149011612 it becomes as a double. Enums appear as numbers: Tanker_Ship_0 is 7 and
  // Spain is 19.
  EXPECT_NE(text.find(R"("owenedBoats":[{"name":7,"fuel":1600.0,"damage":99.9,"upgradeVisual":{)"
                      R"("bodyColor":[{"r":0.1,"g":0.5,"b":1.0,"a":255.0}],"textBody":[{"textPosition":0,)"
                      R"("word":"TARVIK","colorWord":{"r":255.0,"g":255.0,"b":255.0,"a":255.0}}],)"
                      R"("currentFlag":19,"ownedFlags":[0,19]}}])"),
            std::string::npos)
      << text;
  // The map transform was never set, so this is its fresh value, which is not all zeros.
  EXPECT_NE(text.find(R"("mapTransform":{"position":{"x":0.0,"y":-128.0,"z":0.0},)"
                      R"("rotation":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0}})"),
            std::string::npos);
  EXPECT_NE(text.find(R"("timeHolder":[{"timeName":"DailyReward","time":"638000000000000000","expireTime":""}])"),
            std::string::npos);
  EXPECT_EQ(RoundTrip(player), player);
}

TEST(SaveJson, FreshPlayerRecordReadsBackUnchanged) {
  const SavedPlayerProperties back = RoundTrip(SavedPlayerProperties{});
  EXPECT_EQ(back, SavedPlayerProperties{});
  // The comparison above uses the same defaults on both sides and would pass if one changed, so
  // the important ones are spelled out here.
  EXPECT_EQ(back.totalCredits, 50);
  EXPECT_EQ(back.mapTransform.position, engine::Vector3(0, -128, 0));
  EXPECT_EQ(back.fuel, -1);
  EXPECT_EQ(back.life, -1);
  EXPECT_TRUE(back.owenedBoats.empty() && back.timeHolder.empty() && back.showOneTime.empty());
  EXPECT_TRUE(back.destinationPort.empty());
}

TEST(SaveJson, SettingsRoundTripAndFreshSettingsReadBackAsAbsent) {
  SavedGameProperties game;
  // Once written, absent settings look the same as settings with all fresh values, so such an
  // object is read back as absent.
  EXPECT_EQ(RoundTrip(game).settings, std::nullopt);
  // These settings differ from the fresh values, so they must survive as a present object.
  game.settings = SettingsProperties{1, Metrics::Metric, {2400, 1080}, {QualityLevel::High, QualityLevel::Medium},
                                     SuportedLanguages::DE, InputOptions::Tilt, 1.25f};
  game.freeCoinsGived = {FreeCoinsCategory::LikeFacebook};
  EXPECT_EQ(RoundTrip(game), game);
}

// Every float must come back bit for bit, from denormals to the largest.
TEST(SaveJson, FloatsReadBackExactly) {
  // A fixed seed gives the same floats on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  SavedPlayerProperties player;
  player.owenedBoats.resize(1);
  auto& colours = player.owenedBoats[0].upgradeVisual.bodyColor;
  // Builds a float from 32 random bits, which reaches all exponents and both signs, unlike a
  // uniform range of values. NaN and infinity are drawn again because JSON has no number for them.
  auto nextFinite = [&] {
    float value;
    do {
      const uint32_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
    } while (!std::isfinite(value));
    return value;
  };
  for (int i = 0; i < 20000; ++i) colours.push_back({nextFinite(), nextFinite(), nextFinite(), nextFinite()});
  // Random bits need not hit the ends of the range, so the smallest denormal, the largest float
  // and negative zero are added by hand.
  colours.push_back({0.1f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(), -0.0f});
  EXPECT_EQ(RoundTrip(player).owenedBoats[0].upgradeVisual.bodyColor, colours);
}

TEST(SaveJson, MissingMembersKeepFreshValuesAndUnknownOnesAreIgnored) {
  std::string error;
  // The position holds x alone, which checks that nested objects are merged too: x becomes 5 while
  // y keeps its fresh -128.
  const auto player = SaveJson::FromJson<SavedPlayerProperties>(
      R"({"totalCoins":7,"addedInAFutureVersion":{"a":[1,2]},"mapTransform":{"position":{"x":5}}})", error);
  ASSERT_TRUE(player) << error;
  SavedPlayerProperties expected;
  expected.totalCoins = 7;
  expected.mapTransform.position.x = 5;
  EXPECT_EQ(*player, expected);
}

TEST(SaveJson, WrongTypesAndOutOfRangeNumbersAreErrorsNamingTheMember) {
  // Pairs a text with a part of the error it must cause. The integers lie one step outside their
  // range: 2147483648 for 32 bits, 9223372036854775808 for 64. 1e39 fits a double but not a float,
  // whose largest value is about 3.4e38, while 1e400 is too large even for a double and is
  // reported as an overflow. Indexes in a path count from zero, so owenedBoats[1] is the second
  // boat.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"totalCoins":"7"})", "totalCoins: expected an integer, found string"},
      {R"({"totalCoins":1.5})", "totalCoins: expected an integer"},
      {R"({"totalCoins":2147483648})", "totalCoins: integer 2147483648 out of range"},
      {R"({"gameTime":9223372036854775808})", "gameTime: integer 9223372036854775808 out of range"},
      {R"({"dockingMode":-2147483649})", "dockingMode: integer -2147483649 out of range"},
      {R"({"distanceTraveled":1e39})", "distanceTraveled: number"},
      {R"({"realGameTime":1e400})", "overflow"},
      {R"({"lightsOn":1})", "lightsOn: expected true or false"},
      {R"({"selectedBoat":null})", "selectedBoat: expected a string, found null"},
      {R"({"boatVelocity":[1,2,3]})", "boatVelocity: expected an object, found array"},
      {R"({"owenedBoats":{}})", "owenedBoats: expected an array"},
      {R"({"owenedBoats":[{},{"upgradeVisual":{"ownedFlags":[0,"Spain"]}}]})",
       "owenedBoats[1].upgradeVisual.ownedFlags[1]: expected an integer"},
      {R"([])", "(record): expected an object, found array"},
      {R"({"totalCoins":)", "parse error"},
  };
  for (const auto& [text, problem] : cases) {
    std::string error;
    EXPECT_FALSE(SaveJson::FromJson<SavedPlayerProperties>(text, error)) << text;
    // The message needs to contain the expected part, not equal it, so the rest of its wording is
    // free.
    EXPECT_NE(error.find(problem), std::string::npos) << text << " gave: " << error;
  }
  std::string error;
  // Enums are read as numbers only, so even a correct name is refused, and the path names the
  // member through both outer objects.
  EXPECT_FALSE(SaveJson::FromJson<SavedGameProperties>(R"({"settings":{"quality":{"qualityLevel":"High"}}})", error));
  EXPECT_NE(error.find("settings.quality.qualityLevel"), std::string::npos) << error;
}

}  // namespace
