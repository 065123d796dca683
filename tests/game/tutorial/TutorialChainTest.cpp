/*
 * Plays the tutorial through its on-screen buttons, from the first lesson card to the licence and
 * the pay. FirstVoyage loads the Game scene; Answer then checks which card is open, taps its
 * button and lets frames run so that the next card can open. The order of the Answer calls is
 * therefore itself part of the test: a card that is missing, early or late fails the next one.
 * Seen lessons live in the player's status, which the tests mark, reset or read back to choose
 * where the chain starts and to see what was kept.
 */
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/app/ScriptHooks.h"
#include "game/ads/HouseAdView.h"
#include "game/core/SettingsManager.h"

namespace {

using Tutorial = TutorialFixture;

// The first voyage from its first lesson to the licence, tapping only what each card
// asks for; the job is paid once although the licence interrupts its completion.
TEST_F(Tutorial, TheWholeFirstVoyageEndsWithOneLicenceAndOnePaidJob) {
  LevelManager& voyage = FirstVoyage();
  Answer("TutorialControlSelect", "ArrowsButton");
  Answer("TutorialSelectMission");
  EXPECT_FALSE(Seen(ShowOneTime::TutorialRadar)) << "no radar lesson before the first job list";
  Answer("TutorialAcceleration");
  EXPECT_EQ(Popup(), "");
  TakeFirstJob(voyage);
  Answer("TutorialRadar");
  EXPECT_EQ(Popup(), "");
  // Both halves must be false: the lever reads zero, and a drag on it is refused. The drag is
  // tried only when the reading is zero, because of the short circuit.
  EXPECT_FALSE(voyage.inGameInterface->GetFrontEngienScript()->GetInput() != 0 ||
               engine::ScriptHooks::drag("FrontEngine", 1))
      << "the thrusters wait for their lesson";

  // The first usable speed boost on a job brings the fast passage to the berth.
  voyage.inGameInterface->UpdateInterface(0, 0, 0, 0, 0, 0, 0, 1, 0, true, false);
  Frames(30);
  Answer("TutorialSkipTime");
  Answer("TutorialParking");
  Answer("TutorialSideEngines");
  Frames(150);

  // This card is closed by the anchor button instead of CloseButton, so answering the lesson also
  // drops the anchor.
  Answer("TutorialAnchor", "AncoraButton");
  // 300 frames are 5 s at 60 frames a second, longer than the 4 s between the anchor and the job's
  // completion.
  Frames(300);
  Answer("TutorialLicense");
  Frames(60);
  EXPECT_EQ(Popup(), "LevelCompletePopup");
  // The job already counts while the completion popup is still open; the same count is checked
  // again after the popup is closed, where a second completion would show as 2.
  EXPECT_EQ(Status().JobsDone(), 1);
  for (ShowOneTime item : {ShowOneTime::TutorialControlSelect, ShowOneTime::TutorialSelectMission,
                           ShowOneTime::TutorialAcceleration, ShowOneTime::CloseButtonSelectmission,
                           ShowOneTime::TutorialRadar, ShowOneTime::TutorialSkipTime, ShowOneTime::TutorialParking,
                           ShowOneTime::TutorialSideEngines, ShowOneTime::TutorialAnchor, ShowOneTime::TutorialLicense})
    EXPECT_TRUE(Seen(item)) << EnumName(item);
  EXPECT_FALSE(voyage.tutorialIsActive);
  ASSERT_TRUE(Tap("ContinueButton"));
  Frames(120);
  EXPECT_EQ(Status().JobsDone(), 1) << "the completion ran once";
  EXPECT_TRUE(engine::FindObjectOfType<HouseAdView>()) << "a card about the game between jobs";
}

TEST_F(Tutorial, LeavingThroughThePauseCardStartsTheTutorialAgain) {
  FirstVoyage();
  Answer("TutorialControlSelect", "JoystickButton");
  Answer("TutorialSelectMission");
  Answer("TutorialAcceleration");
  ASSERT_TRUE(Tap("PauseButton"));
  ASSERT_EQ(Popup(), "Tutorials/TutorialPausePopup") << "not the harbor";
  ASSERT_TRUE(Tap("MainMenuButton"));
  Frames(300);
  EXPECT_FALSE(LevelManager::Instance()) << "back on the title screen";
  EXPECT_FALSE(Seen(ShowOneTime::TutorialControlSelect));
  // Reads the file on disk, since a reset held only in memory would bring the old lessons back at
  // the next start.
  EXPECT_TRUE(ReadPlayerFile().showOneTime.empty()) << "and saved";

  FirstVoyage();
  EXPECT_EQ(Popup(), "Tutorials/TutorialControlSelect");
}

TEST_F(Tutorial, ResumingFromThePauseCardKeepsTheVoyage) {
  LevelManager& voyage = FirstVoyage();
  Answer("TutorialControlSelect", "ArrowsButton");
  Answer("TutorialSelectMission");
  Answer("TutorialAcceleration");
  ASSERT_TRUE(Tap("PauseButton"));
  // The pause card's name has the same prefix as the lessons, so Answer can check and close it
  // too.
  Answer("TutorialPausePopup", "ResumeButton");
  EXPECT_FALSE(voyage.isPaused);
  EXPECT_TRUE(Seen(ShowOneTime::TutorialAcceleration));
}

// Each choice is the scheme the voyage then steers with, reported to analytics.
TEST_F(Tutorial, TheControlChoiceIsKept) {
  // The button names and the schemes don't match word for word: JoystickButton selects Wheel, and
  // the analytics entry carries the scheme's name, not the button's.
  const std::pair<const char*, InputOptions> choices[] = {
      {"ArrowsButton", InputOptions::Arrows}, {"TiltButton", InputOptions::Tilt}, {"JoystickButton", InputOptions::Wheel}};
  for (const auto& [button, scheme] : choices) {
    SCOPED_TRACE(button);
    FirstVoyage();
    Answer("TutorialControlSelect", button);
    EXPECT_EQ(GameManager::Instance()->SettingsManager()->SelectedInput(), scheme);
    EXPECT_TRUE(Logged("Controls:" + std::string(EnumName(scheme))));
    // The lesson must be unseen again before the next round, or Answer would find no control card.
    // The reset is saved ahead of the restart so that it can outlast it.
    Status().ResetTutorial();
    Status().SaveGameStatus(true);
    Restart();
  }
}

// With a job and the fast passage unseen, the boost shows the fast passage even after
// the first voyage; the boost offer waits for its turn.
TEST_F(Tutorial, TheFastPassageComesBeforeTheBoostOffer) {
  // Status() works through the game manager, so the game has to be booted before the lessons are
  // marked; FirstVoyage then finds it running and does not boot again.
  Boot();
  for (ShowOneTime item : {ShowOneTime::TutorialControlSelect, ShowOneTime::TutorialSelectMission,
                           ShowOneTime::TutorialAcceleration, ShowOneTime::TutorialRadar,
                           ShowOneTime::CloseButtonSelectmission, ShowOneTime::TutorialAnchor})
    Status().MarkAsSeen(item);
  LevelManager& voyage = FirstVoyage();
  Status().SaveMission(true, AllPorts::Valencia, 5000, 1800);
  voyage.inGameInterface->UpdateInterface(0, 0, 0, 0, 0, 0, 0, 1, 0, true, false);
  Frames(30);
  EXPECT_EQ(Popup(), "Tutorials/TutorialSkipTime");
  EXPECT_TRUE(voyage.isPaused);
  // Still unseen means the offer was not used up behind the fast passage card.
  EXPECT_FALSE(Seen(ShowOneTime::TutorialBuySpeedboost));
}

TEST_F(Tutorial, OneThrusterAloneDoesNothingOnTheFirstVoyage) {
  Boot();
  for (ShowOneTime item : {ShowOneTime::TutorialControlSelect, ShowOneTime::TutorialSelectMission,
                           ShowOneTime::TutorialAcceleration, ShowOneTime::TutorialSideEngines})
    Status().MarkAsSeen(item);
  LevelManager& voyage = FirstVoyage();
  // The thruster lesson is marked as seen but the anchor lesson is not, so the levers can be
  // dragged while the voyage still counts as the tutorial.
  ASSERT_TRUE(voyage.tutorialIsActive);
  ASSERT_TRUE(engine::ScriptHooks::drag("FrontEngine", 1));
  RunFor(1);
  EXPECT_EQ(voyage.boatEngine->GetFrontAcceleration(), 0) << "one lever alone";
  // The front lever is not dragged again: it must hold its place from the first drag for both to
  // work together.
  ASSERT_TRUE(engine::ScriptHooks::drag("BackEngine", 1));
  RunFor(1);
  EXPECT_GT(voyage.boatEngine->GetFrontAcceleration(), 0.5f) << "both together";
}

}  // namespace
