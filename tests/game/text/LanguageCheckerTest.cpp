/*
 * Runs game frames and watches a LanguageChecker component drive the current language, which is
 * global state shared with other tests.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "game/text/LanguageChecker.h"
#include "game/text/TextLoaderManager.h"

namespace {

using L = SuportedLanguages;

class LanguageCheckerTest : public EngineFixture {
 protected:
  void TearDown() override {
    // Puts English back, since the language would otherwise carry over into the next test.
    TextLoaderManager::SetCurrentLanguage(L::EN);
    EngineFixture::TearDown();
  }

  LanguageChecker* Checker(bool autoChange, int speed = 1) {
    auto* checker = engine::GameObject::Create("checker")->AddComponent<LanguageChecker>();
    checker->autoChangeLanguage = autoChange;
    checker->speed = speed;
    return checker;
  }
  // Runs frames of 1/60 s until `seconds` of game time have passed.
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(LanguageCheckerTest, CyclesThroughTheLanguagesEverySpeedSecondsAndWraps) {
  LanguageChecker* checker = Checker(true, 2);
  // This is 114 frames, 6 short of the first change. Each later step of 2 s then ends 0.1 s before
  // the next change, so rounding in the frame times cannot shift a result.
  Seconds(1.9f);
  EXPECT_EQ(TextLoaderManager::GetCurrentLanguage(), L::EN);
  // The sixth entry is the wrap back to the start, and the seventh shows that the cycle goes on
  // from there.
  const L expected[] = {L::FR, L::ES, L::DE, L::IT, L::PT, L::EN, L::FR};
  for (L language : expected) {
    Seconds(2);
    EXPECT_EQ(TextLoaderManager::GetCurrentLanguage(), language);
    EXPECT_EQ(checker->currentLanguage, language);
  }
}

TEST_F(LanguageCheckerTest, WithoutAutoChangeItHoldsItsLanguageEveryFrame) {
  LanguageChecker* checker = Checker(false);
  checker->currentLanguage = L::IT;
  Frames(1);
  EXPECT_EQ(TextLoaderManager::GetCurrentLanguage(), L::IT);
  // A language set from elsewhere lasts only until the component's next frame.
  TextLoaderManager::SetCurrentLanguage(L::DE);
  Frames(1);
  EXPECT_EQ(TextLoaderManager::GetCurrentLanguage(), L::IT);
}

}  // namespace
