#include "game/controls/ControlsFixture.h"

namespace {

using KeyboardInputTest = ControlsFixture;

TEST_F(KeyboardInputTest, KeysSteerAndWorkTheLevers) {
  struct Case {
    const char* key;
    int frames;
    float turn, main, front, back;
  };
  const float helm = 3.2f * kDt;  // the scheme's own step and the shared one
  const Case cases[] = {
      {"D", 10, 10 * helm, 0, 0, 10 * kDt},  // D is starboard helm and stern thruster at once
      {"A", 10, 0, 0, 0, -10 * kDt},
      {"LeftArrow", 10, -10 * helm, 0, 0, 0},
      {"RightArrow", 40, 1, 0, 0, 0},
      {"LeftShift", 90, 0, 1, 0, 0},
      {"LeftControl", 30, 0, -0.5f, 0, 0},
      {"E", 12, 0, 0, 0.2f, 0},
      {"Q", 12, 0, 0, -0.2f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Start(InputOptions::Keyboard);
    Key(c.key, true);
    Frames(c.frames);
    Key(c.key, false);
    EXPECT_NEAR(Record().turn, c.turn, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineMainPercent, c.main, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineFrontPercent, c.front, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineBackPercent, c.back, 1e-4f);
    EXPECT_NEAR(backLever->GetInput(), c.back, 1e-4f) << "the keys move the on-screen lever too";
  }
}

TEST_F(KeyboardInputTest, TheOnScreenTurnButtonsAndLockedLeversDoNotMove) {
  Start(InputOptions::Keyboard);
  mainLever->DisableInput();
  engine::Input::TouchDown(0, CentreOf("TurnRight"));
  Key("LeftShift", true);
  Frames(10);
  EXPECT_EQ(Record().turn, 0);
  EXPECT_EQ(Record().accelerationEngineMainPercent, 0);
}

}  // namespace
