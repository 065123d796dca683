/*
 * Checks that choices made with the settings popup's arrows show in the popup, reach the settings
 * manager and the harbor, and survive a restart. The first test sets known values, taps the
 * arrows, closes the popup and then rebuilds the game to read the values back. The second checks
 * the wrapping arithmetic by itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/SettingsManager.h"
#include "game/harbor/HarborManager.h"
#include "game/screens/ScreenFixture.h"
#include "game/settings/SettingsPopup.h"

namespace {

class SettingsPopupPlay : public ScreenFixture {
 protected:
  static SettingsManager& Manager() { return *GameManager::Instance()->SettingsManager(); }
};

// Language, units, controls and graphics chosen with the arrows hold after a restart.
TEST_F(SettingsPopupPlay, TheArrowsChangeWhatARestartStillHas) {
  BootToTitle();
  // Known starting values make each tap's result predictable: three steps right from EN arrive at
  // DE, and one step right of High wraps to Low.
  Manager().SetLanguage(SuportedLanguages::EN);
  Manager().SetMetric(Metrics::Imperial);
  Manager().SetSelectedInput(InputOptions::Tilt);
  Manager().SetQualityLevel(QualityLevel::High);
  auto& popup = static_cast<SettingsPopup&>(OpenFromTitle("SettingsButton", "SettingsPopup"));
  for (const char* arrow : {"RightArrowLanguageButton", "RightArrowLanguageButton", "RightArrowLanguageButton",
                            "RightArrowUnitsButton", "RightArrowSteeringButton", "RightArrowGraphicsButton"}) {
    SCOPED_TRACE(arrow);
    ASSERT_TRUE(Tap(arrow));
  }
  EXPECT_EQ(popup.languageStructure.value->text(), "DEUTSCH");
  EXPECT_EQ(popup.unitsStructure.title->text(), "EINHEITEN") << "the popup speaks the language chosen";
  EXPECT_EQ(popup.unitsStructure.value->text(), "KNOTS") << "right of Imperial wraps to knots";
  EXPECT_EQ(Manager().SelectedInput(), InputOptions::Keyboard) << "right of tilt wraps to the keyboard";
  EXPECT_EQ(Manager().QualityLevel(), QualityLevel::Low);
  ASSERT_TRUE(Tap("CloseButton"));
  ASSERT_TRUE(WaitForTitleUsable());
  EXPECT_EQ(HarborManager::Instance()->currentQuality, QualityLevel::Low) << "the harbor is redrawn cheaper";

  // Quitting and rebuilding the fixture by hand stands in for a restart. Manager() looks up the
  // current instance at each call, so the checks below read the new game's settings.
  Quit();
  TearDown();
  SetUp();
  BootToTitle();
  EXPECT_EQ(Manager().Language(), SuportedLanguages::DE);
  EXPECT_EQ(Manager().Metric(), Metrics::Knots);
  EXPECT_EQ(Manager().SelectedInput(), InputOptions::Keyboard);
  EXPECT_EQ(Manager().QualityLevel(), QualityLevel::Low);
}

// The arguments are index, step and count. 2 + 1 reaches the count of 3 and becomes 0; 0 - 1
// becomes 2, where a bare % in C++ would leave -1.
TEST(SettingsStep, WrapsAtBothEnds) {
  EXPECT_EQ(SettingsPopup::Step(2, 1, 3), 0);
  EXPECT_EQ(SettingsPopup::Step(0, -1, 3), 2);
  EXPECT_EQ(SettingsPopup::Step(1, 0, 3), 1);
}

}  // namespace
