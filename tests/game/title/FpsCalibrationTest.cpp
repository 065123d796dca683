/*
 * Checks how a measured frame rate is turned into quality and resolution levels, first as a pure
 * function and then through a booted game. The full runs start the FpsCounter, play frames and
 * call FinishCalibration(), which must end the automatic setting and save the levels. Runs without
 * a usable measurement go the same way and have to keep the defaults.
 */
#include <gtest/gtest.h>

#include "game/core/FpsCounter.h"
#include "game/core/SettingsManager.h"
#include "support/GameFixture.h"

namespace {

struct Levels {
  QualityLevel quality, resolution;
  // Lets the tests compare both levels in a single check.
  bool operator==(const Levels&) const = default;
};

class FpsCalibration : public GameFixture {
 protected:
  static SettingsManager& Settings() { return *GameManager::Instance()->SettingsManager(); }
  static Levels Current() { return {Settings().QualityLevel(), Settings().ResolutionLevel()}; }
  Levels Saved() const {
    // Reads the game file rather than the manager, so it shows what was really saved. A file
    // without settings counts as one with the default levels.
    const Quality q = ReadGameFile().settings.value_or(SettingsProperties{}).quality;
    return {q.qualityLevel, q.resolutionLevel};
  }
};

struct Threshold {
  float averageFps;
  Levels levels;
};

class FpsThresholds : public FpsCalibration, public testing::WithParamInterface<Threshold> {};

TEST_P(FpsThresholds, PickTheLevels) {
  auto [quality, resolution] = SettingsManager::LevelsForFps(GetParam().averageFps);
  EXPECT_EQ((Levels{quality, resolution}), GetParam().levels);
}

// The values sit on the two limits: 45 still belongs to the faster level, while 30 already belongs
// to the slowest.
INSTANTIATE_TEST_SUITE_P(FpsCalibration, FpsThresholds,
                         testing::Values(Threshold{45, {QualityLevel::High, QualityLevel::Medium}},
                                         Threshold{44.9f, {QualityLevel::Medium, QualityLevel::Medium}},
                                         Threshold{30.1f, {QualityLevel::Medium, QualityLevel::Medium}},
                                         Threshold{30, {QualityLevel::Low, QualityLevel::Low}}));

// Frames measured at an exact rate (powers of two keep the sums exact), at a time scale.
struct Run {
  const char* name;
  float frameSeconds;
  float timeScale;
  Levels levels;
};

class MeasuredRun : public FpsCalibration, public testing::WithParamInterface<Run> {};

TEST_P(MeasuredRun, SetsAndSavesTheLevelsOnce) {
  Boot();
  ASSERT_TRUE(Settings().autoSet);
  FpsCounter::Instance()->Init();
  engine::Time::SetTimeScale(GetParam().timeScale);
  // Frames of 1/64, 1/32 and 1/16 s average 64, 32 and 16 per second, which is above 45, between
  // the limits and below 30. At half the time scale the 1/64 s frames must still give the levels
  // of the fast run.
  for (int i = 0; i < 20; ++i) engine::GameLoop::Frame(GetParam().frameSeconds);

  Settings().FinishCalibration();
  EXPECT_FALSE(Settings().autoSet);
  EXPECT_EQ(Current(), GetParam().levels);
  EXPECT_EQ(Saved(), GetParam().levels);
  // The counter object only has to be gone one frame later, not at once.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("FPSCounter"), nullptr) << "the counter is done";
}

INSTANTIATE_TEST_SUITE_P(
    FpsCalibration, MeasuredRun,
    testing::Values(Run{"Fast", 1 / 64.f, 1, {QualityLevel::High, QualityLevel::Medium}},
                    Run{"FastInSlowMotion", 1 / 64.f, 0.5f, {QualityLevel::High, QualityLevel::Medium}},
                    Run{"Middling", 1 / 32.f, 1, {QualityLevel::Medium, QualityLevel::Medium}},
                    Run{"Slow", 1 / 16.f, 1, {QualityLevel::Low, QualityLevel::Low}}),
    [](const testing::TestParamInfo<Run>& info) { return std::string(info.param.name); });

// Nothing to average: the defaults stay, and the calibration is still over.
struct Unmeasured {
  const char* name;
  bool counterStarted;
  float timeScale;
};

class UnmeasuredRun : public FpsCalibration, public testing::WithParamInterface<Unmeasured> {};

TEST_P(UnmeasuredRun, KeepsTheDefaults) {
  Boot();
  if (GetParam().counterStarted) FpsCounter::Instance()->Init();
  // With a time scale of 0 the frames below advance no game time, so there is no rate to work out
  // even though the counter was started.
  engine::Time::SetTimeScale(GetParam().timeScale);
  Frames(10);
  Settings().FinishCalibration();
  EXPECT_FALSE(Settings().autoSet);
  EXPECT_EQ(Current(), (Levels{QualityLevel::Medium, QualityLevel::Medium}));
  EXPECT_EQ(Saved(), (Levels{QualityLevel::Medium, QualityLevel::Medium}));
}

INSTANTIATE_TEST_SUITE_P(FpsCalibration, UnmeasuredRun,
                         testing::Values(Unmeasured{"NeverStarted", false, 1}, Unmeasured{"Paused", true, 0}),
                         [](const testing::TestParamInfo<Unmeasured>& info) { return std::string(info.param.name); });

}  // namespace
