#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/SettingsManager.h"
#include "game/docking/VoyagePopupFixture.h"
#include "game/settings/CalibrateTiltPopup.h"

namespace {

class TiltCalibration : public VoyagePopupFixture {};

// With tilt steering the voyage asks for the resting tilt first; the helm then steers
// from how the player held the device, not from level.
TEST_F(TiltCalibration, TheHelmSteersFromTheRestingTiltThePopupStored) {
  GameManager& game = Boot();
  for (int i = 0; i < EnumCount<ShowOneTime>(); ++i) Status().MarkAsSeen(ShowOneTime(i));
  game.SettingsManager()->SetSelectedInput(InputOptions::Tilt);
  Frames(150);
  game.AssetsLoader()->Load("Game", "InGameInterface", InterfaceLoadingType::UseLoadingScreen, false);
  for (int i = 0; i < 400 && !Usable<CalibrateTiltPopup>(); ++i) Frames(1);
  ASSERT_TRUE(LevelManager::Instance());
  LevelManager& level = *LevelManager::Instance();
  ASSERT_TRUE(Usable<CalibrateTiltPopup>()) << "the calibration comes before sailing";
  EXPECT_TRUE(level.isPaused);

  const float rest = 0.1f;  // held a little askew to the right
  engine::Input::SetAcceleration({rest, -0.6f, -0.8f});
  ASSERT_TRUE(Tap("OkButton"));
  for (int i = 0; i < 120 && level.isPaused; ++i) Frames(1);
  ASSERT_FALSE(level.isPaused);
  EXPECT_FLOAT_EQ(level.tiltValue, rest);
  Frames(3);
  EXPECT_NEAR(level.GetInputProperties().turn, 0, 0.05f) << "resting as calibrated keeps the helm amidships";

  engine::Input::SetAcceleration({rest + 0.125f, -0.6f, -0.8f});
  Frames(3);
  EXPECT_NEAR(level.GetInputProperties().turn, 0.5f, 0.05f) << "half a full tilt past the rest is half helm";
  engine::Input::SetAcceleration({});
}

}  // namespace
