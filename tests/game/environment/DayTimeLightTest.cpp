/*
 * Checks the in-game clock and the sky and light that follow from an hour and a weather value. The
 * clock and the sun's pitch are tested as plain calculations. The rest instantiates the game's sun
 * template, calls Initialize and then SetDayTime, and reads the results from the sky material, the
 * light and the global RenderSettings. In the weather value 1 means clear and 0 means storm.
 * Damaged data must lead to a fixed, bright noon.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/environment/DayTimeLightProperties.h"
#include "game/environment/GameTimeManager.h"
#include "support/GameFixture.h"

namespace {

using engine::Color;
using engine::RenderSettings;
using std::chrono::hours;
using std::chrono::minutes;

TimeSpan At(hours h, minutes m = minutes{0}) { return std::chrono::duration_cast<TimeSpan>(h + m); }

// The hour is the saved time plus 6, modulo 24, and the text runs one hour ahead of it: 17:30
// saved gives 23.5 and shows 00:30. Three days and 12:05 give 90:05, which leaves 18:05 and shows
// 19:05. Only Metrics::Metric uses the 24-hour form.
TEST(GameClock, HourAndClockTextInBothUnitSystems) {
  const struct {
    TimeSpan saved;
    float hour;
    const char* metric;
    const char* twelveHour;
  } cases[] = {
      {At(hours{0}), 6.0f, "07:00", "7:00 AM"},        // a new game
      {At(hours{20}), 2.0f, "03:00", "3:00 AM"},       // 26 modulo 24
      {At(hours{17}, minutes{30}), 23.5f, "00:30", "12:30 AM"},
      {At(hours{5}), 11.0f, "12:00", "12:00 PM"},
      {At(hours{24 * 3 + 12}, minutes{5}), 18.0833f, "19:05", "7:05 PM"},  // days later
  };
  for (const auto& c : cases) {
    GameTimeManager clock(c.saved);
    EXPECT_NEAR(clock.GetHourOfDay(), c.hour, 1e-3) << c.metric;
    EXPECT_EQ(clock.GetTimeOfTheDay(Metrics::Metric), c.metric);
    EXPECT_EQ(clock.GetTimeOfTheDay(Metrics::Knots), c.twelveHour);
    EXPECT_EQ(clock.GetTimeOfTheDay(Metrics::Imperial), c.twelveHour);
  }
}

TEST(GameClock, ADisabledClockStandsStill) {
  GameTimeManager clock(TimeSpan{0});
  clock.Disable();
  // Neither a frame of the game loop nor a direct update may move a disabled clock.
  engine::GameLoop::Frame(1);
  clock.UpdateTimeManager(1);
  EXPECT_FLOAT_EQ(clock.GetHourOfDay(), 6.0f);
  clock.Enable();
  clock.UpdateTimeManager(1);
  EXPECT_GT(clock.GetHourOfDay(), 6.0f);
}

TEST(SunPitch, RisesUntilHalfPastOneAndMirrorsBeyond) {
  const float v = 0.4f;  // a curve value: 36 degrees
  // The value is scaled by 90 degrees, so 0.4 gives 36. From 1.5 up to but not including 13.5 the
  // pitch is used as it is; outside that span it becomes 180 - 36 = 144.
  const struct {
    float hour;
    float pitch;
  } cases[] = {{0.0f, 144}, {1.49f, 144}, {1.5f, 36}, {8.0f, 36}, {13.49f, 36}, {13.5f, 144}, {23.99f, 144}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(DayTimeLightProperties::SunPitch(c.hour, v), c.pitch) << c.hour;
  EXPECT_FLOAT_EQ(DayTimeLightProperties::SunPitch(8, -0.4f), 36);  // the curve counts by its size
}

class DayTimeLightTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::World::Get().CreateScene("Sky");
    // These settings are global, so they are reset before and after each test to keep one test's
    // sky out of the next.
    RenderSettings::Reset();
  }
  void TearDown() override {
    RenderSettings::Reset();
    GameFixture::TearDown();
  }
  // Makes a new instance on each call, so a test can change its properties before Initialize.
  static DayTimeLightProperties* Sun() {
    auto original = engine::Resources::LoadTemplate(DayTimeLightProperties::kResource);
    if (!original) throw std::runtime_error("no sun template");
    return engine::Instantiate(*original)->GetComponent<DayTimeLightProperties>();
  }
  static void ExpectColor(const Color& got, const Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5) << what;
  }
  // Collects the logged errors as text, to be shown when an expectation fails.
  static std::string Errors() {
    std::string out;
    for (const auto& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Error) out += line.text + "\n";
    return out;
  }
  // Brightness as a weighted sum in which green counts most; the weights add up to 1, so white
  // gives 1.
  static float Luma(const Color& c) { return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b; }
};

TEST_F(DayTimeLightTest, TheStormBlendIsExactAtItsEndsAndMidway) {
  DayTimeLightProperties* sun = Sun();
  sun->Initialize(15, 1, QualityLevel::Medium);
  // The gradients span one day from 0 to 1, so 15 o'clock is read at 0.625.
  const float t = 15.0f / 24;
  const Color clear = sun->clearSky.nightDayFogColor.Evaluate(t);
  const Color storm = sun->stormSky.nightDayFogColor.Evaluate(t);
  ExpectColor(sun->GetFogColor(15, 1), clear, "clear");
  ExpectColor(sun->GetFogColor(15, 0), storm, "storm");
  ExpectColor(sun->GetFogColor(15, 0.5f),
              {(clear.r + storm.r) / 2, (clear.g + storm.g) / 2, (clear.b + storm.b) / 2, (clear.a + storm.a) / 2},
              "midway");
  // The fog distance is only visible in the global settings, so the time has to be applied before
  // it is read.
  sun->SetDayTime(15, 0.5f);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, (sun->clearSky.fogDistance + sun->stormSky.fogDistance) / 2);
  ExpectColor(sun->GetStormSkyCloudsColor(15, 1), sun->GetClearSkyCloudsColor(15), "clouds unblended");
}

TEST_F(DayTimeLightTest, TheAuthoredDayIsWarmAtDawnAndDuskBlueAtNoonAndDarkAtNight) {
  DayTimeLightProperties* sun = Sun();
  sun->Initialize(12, 1, QualityLevel::High);
  // The fixed noon is the fallback for damaged data; were it active, the comparisons below would
  // say nothing about the authored day.
  EXPECT_FALSE(sun->IsFixedNoon()) << Errors();
  // Sets the hour before reading, since the material holds only the colours of the last time
  // applied.
  auto sky = [&](float hour) {
    sun->SetDayTime(hour, 1);
    return sun->skyMat->GetColor("_SkyTopColor");
  };
  const Color noon = sky(12), night = sky(0);
  EXPECT_GT(noon.b, noon.r * 2) << "deep blue overhead at noon";
  EXPECT_LT(Luma(night), Luma(noon) / 5) << "a dark night sky";
  for (float hour : {6.5f, 20.0f}) {
    sun->SetDayTime(hour, 1);
    const Color light = sun->mainLight->color;
    EXPECT_GT(light.r, light.b * 1.3f) << "a warm sun at " << hour;
    EXPECT_GT(RenderSettings::fogColor.r, RenderSettings::fogColor.b) << "a warm haze at " << hour;
  }
  EXPECT_GT(sun->GetStarsAlpha(0), 0.9f);
  EXPECT_EQ(sun->GetStarsAlpha(12), 0);
  // The sun rises low on one side and sets low on the other; it never shines up from the sea.
  for (float hour : {6.0f, 20.5f}) {
    sun->SetDayTime(hour, 1);
    // This is the direction in which the light travels, so a negative y means the sun is above the
    // horizon. A y above -0.2 keeps it lower than about 12 degrees, and the sign of z tells
    // morning from evening.
    const engine::Vector3 shining = sun->transform()->forward();
    EXPECT_LT(shining.y, 0) << hour;
    EXPECT_GT(shining.y, -0.2f) << hour;
    EXPECT_EQ(shining.z > 0, hour < 12) << hour;
  }
}

TEST_F(DayTimeLightTest, OnLowTheDistanceFogIsLeftAlone) {
  // Recognisable values are set first, so any write by Initialize or SetDayTime would show up
  // below.
  RenderSettings::fogColor = {0.1f, 0.2f, 0.3f};
  RenderSettings::fogEndDistance = 123;
  DayTimeLightProperties* sun = Sun();
  sun->Initialize(12, 0, QualityLevel::Low);
  sun->SetDayTime(18, 0.3f);
  EXPECT_FALSE(RenderSettings::fog);
  ExpectColor(RenderSettings::fogColor, {0.1f, 0.2f, 0.3f}, "fog colour");
  EXPECT_EQ(RenderSettings::fogEndDistance, 123);
}

TEST_F(DayTimeLightTest, BrokenDataGivesOneErrorAndAClearNoonWithNoNaN) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  using Break = void (*)(DayTimeLightProperties&);
  // Each entry damages one part of the properties in a different way: not a number, infinite,
  // empty, or two keys at the same position.
  const Break breaks[] = {
      [](DayTimeLightProperties& s) { s.skyProperties.sunSizeCurve.keys[1].y = nan; },
      [](DayTimeLightProperties& s) { s.clearSky.ambientColor.keys[0].color.g = std::numeric_limits<float>::infinity(); },
      [](DayTimeLightProperties& s) { s.horizonColor.keys.clear(); },
      [](DayTimeLightProperties& s) { s.lightCurve.keys[2].x = s.lightCurve.keys[1].x; },  // a step: infinite slope
  };
  for (Break breakIt : breaks) {
    // Cleared in every round, so the count of one error below belongs to this kind of damage
    // alone.
    engine::Log::Clear();
    DayTimeLightProperties* sun = Sun();
    breakIt(*sun);
    // Asks for a stormy night and then for an hour that is not a number. The result must still be
    // a clear noon, and the second call must not log another error.
    sun->Initialize(23, 0, QualityLevel::High);
    sun->SetDayTime(nan, nan);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1) << Errors();
    EXPECT_TRUE(engine::Log::Contains(DayTimeLightProperties::kResource, engine::LogLevel::Error));
    EXPECT_TRUE(sun->IsFixedNoon());
    for (const char* name : {"_SkyTopColor", "_SkyMidColor", "_SkyEquatorColor", "_GroundColor", "_SunTint"}) {
      const Color c = sun->skyMat->GetColor(name);
      // One sum covers all four channels, because a single NaN or infinity makes the whole sum
      // non-finite.
      EXPECT_TRUE(std::isfinite(c.r + c.g + c.b + c.a)) << name;
    }
    EXPECT_TRUE(std::isfinite(sun->skyMat->GetFloat("_SunSize") + sun->skyMat->GetFloat("_SkyExponent")));
    EXPECT_GT(sun->skyMat->GetColor("_SkyTopColor").b, 0.5f) << "a blue noon sky, whatever the hour asked";
    EXPECT_GT(Luma(RenderSettings::ambientLight), 0.3f);
    // A y below -0.5 puts the sun more than 30 degrees above the horizon.
    EXPECT_LT(sun->transform()->forward().y, -0.5f);  // the sun well up
  }
}

}  // namespace
