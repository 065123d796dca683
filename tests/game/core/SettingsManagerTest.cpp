/*
 * Covers how settings become screen resolution, engine quality and sound volume, and how they are
 * stored. The two table tests call static functions and need no game; the rest boot one, change
 * settings through the manager, and then look at the engine state or at the game file. Setters are
 * expected to write at once, so no test here calls for a save.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/SettingsManager.h"
#include "support/GameFixture.h"

namespace {

using Q = QualityLevel;

TEST(SettingsResolution, FollowsTheTableOfTheStoredScreenSize) {
  struct Case {
    float width, height;
    Q level;
    int renderWidth, renderHeight;
  };
  // Each width band has its own scale, and results are cut to whole pixels: 2400x1080 at Medium is
  // 62 percent, so 669.6 becomes 669. The limits lie just above 1920 and 1280: at High, 1921 wide
  // is scaled to 75 percent but 1920 to 90, and 1280 keeps its full size.
  for (const Case& c : {
           Case{2400, 1080, Q::Low, 1200, 540},   Case{2400, 1080, Q::Medium, 1488, 669},
           Case{2400, 1080, Q::High, 1800, 810},  Case{1921, 1080, Q::High, 1440, 810},
           Case{1920, 1080, Q::Medium, 1440, 810}, Case{1920, 1080, Q::High, 1728, 972},
           Case{1440, 720, Q::Low, 936, 468},     Case{1281, 720, Q::Medium, 960, 540},
           Case{1280, 720, Q::High, 1280, 720},   Case{1280, 720, Q::Low, 1024, 576},
       }) {
    SCOPED_TRACE(std::to_string(int(c.width)) + " level " + std::to_string(int(c.level)));
    EXPECT_EQ(SettingsManager::ResolutionFor({c.width, c.height}, c.level),
              std::make_pair(c.renderWidth, c.renderHeight));
  }
}

TEST(SettingsQuality, EngineLevelDependsOnTheDevicesMemory) {
  struct Case {
    Q level;
    int ram, engineLevel;
  };
  // Above 1300 MB the three levels map to 0, 1 and 2. At 1300 or less, Low stays 0 and the other
  // two share level 3; a reading of 0 counts as little memory.
  for (const Case& c : {Case{Q::Low, 4096, 0}, Case{Q::Medium, 4096, 1}, Case{Q::High, 1301, 2},
                        Case{Q::Low, 1300, 0}, Case{Q::Medium, 1300, 3}, Case{Q::High, 0, 3}}) {
    SCOPED_TRACE(std::to_string(int(c.level)) + " with " + std::to_string(c.ram) + " MB");
    EXPECT_EQ(SettingsManager::EngineQualityLevel(c.level, c.ram), c.engineLevel);
  }
}

class Settings : public GameFixture {
 protected:
  // Both helpers go through the running game manager, so Boot() must come first.
  static SettingsManager& Manager() { return *GameManager::Instance()->SettingsManager(); }
  static SoundLoaderManager& Sound() { return *GameManager::Instance()->SoundLoader(); }
};

TEST_F(Settings, FirstStartUsesTheScreenItFinds) {
  // The size has to be set before Boot(), because the first start stores what it finds.
  engine::Screen::SetSize(2400, 1080);
  Boot();
  EXPECT_EQ(Manager().GetDefaultResolution(), (DeviceResolution{2400, 1080}));
  // 1488x669 is the Medium row of the table, so a new player starts at Medium.
  EXPECT_EQ(engine::Screen::renderWidth(), 1488);
  EXPECT_EQ(engine::Screen::renderHeight(), 669);
}

TEST_F(Settings, ResolutionChangesStartFromTheFirstStartsScreenSize) {
  engine::Screen::SetSize(2400, 1080);
  Boot();
  engine::Screen::SetSize(1280, 720);
  Manager().SetResolutionLevel(Q::High);
  // Setting the level twice must not shrink the picture twice: scaling the 1800 again would give
  // 1350. The base also stays 2400x1080, although the screen now reports 1280x720.
  Manager().SetResolutionLevel(Q::High);
  EXPECT_EQ(engine::Screen::renderWidth(), 1800);
  EXPECT_EQ(engine::Screen::renderHeight(), 810);
  EXPECT_EQ(ReadGameFile().settings->quality.resolutionLevel, Q::High) << "written at once";
}

TEST_F(Settings, DeviceMemoryIsMeasuredOnEveryStart) {
  Boot();
  Manager().SetQualityLevel(Q::High);
  Restart();
  const int ram = engine::DeviceInfo::systemMemorySize();
  EXPECT_EQ(Manager().deviceValues.ram, ram);
  // The expected level is worked out from the memory of the machine running the test, so the check
  // holds on large and small ones.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), SettingsManager::EngineQualityLevel(Q::High, ram));
}

TEST_F(Settings, VolumeIsStoredAsGivenAndLimitedForTheSound) {
  Boot();
  struct Case {
    float volume, heard;
  };
  for (const Case& c : {Case{1.4f, 1}, Case{-0.2f, 0}, Case{0.5f, 0.5f}}) {
    SCOPED_TRACE(c.volume);
    // Cleared in each round, so a flag left over from the previous volume cannot pass the check.
    Sound().volumeChanged = false;
    Manager().SetSoundVolume(c.volume);
    // The setting keeps 1.4 as given, and only the value handed to the sound is limited to 1.
    EXPECT_FLOAT_EQ(Manager().SoundVolume(), c.volume);
    EXPECT_FLOAT_EQ(ReadGameFile().settings->soundVolume, c.volume);
    EXPECT_FLOAT_EQ(Sound().fxVolume, c.heard);
    EXPECT_FLOAT_EQ(Sound().musicVolume, c.heard);
    EXPECT_TRUE(Sound().volumeChanged);
  }
}

TEST_F(Settings, AStoredLoudVolumeIsLimitedAtStart) {
  Boot();
  Manager().SetSoundVolume(1.4f);
  Restart();
  EXPECT_FLOAT_EQ(Manager().SoundVolume(), 1.4f);
  // The limit applies on the loading path too, where no setter is called after the restart.
  EXPECT_FLOAT_EQ(Sound().fxVolume, 1);
}

TEST_F(Settings, EveryChangeIsWrittenAtOnce) {
  Boot();
  Manager().SetMetric(Metrics::Imperial);
  Manager().SetSelectedInput(InputOptions::Tilt);
  Manager().SetTiltSensitivity(2.5f);
  Manager().SetLanguage(SuportedLanguages::IT);
  // All four changes are read from a single copy of the file, so a later setter must not undo an
  // earlier one.
  const SettingsProperties saved = *ReadGameFile().settings;
  EXPECT_EQ(saved.metric, Metrics::Imperial);
  EXPECT_EQ(saved.input, InputOptions::Tilt);
  EXPECT_FLOAT_EQ(saved.tiltSensitivity, 2.5f);
  EXPECT_EQ(saved.language, SuportedLanguages::IT);
}

}  // namespace
