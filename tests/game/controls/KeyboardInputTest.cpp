#include <functional>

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

namespace {

using KeyboardGamepadTest = ControlsFixture;

TEST_F(KeyboardGamepadTest, AControllerSteersAndWorksTheLevers) {
  using engine::GamepadAxis;
  using engine::GamepadButton;
  struct Case {
    const char* what;
    std::function<void(bool)> hold;
    float turn, main, front, back;
  };
  auto axis = [](GamepadAxis a, float v) { return [a, v](bool on) { engine::Input::SetGamepadAxis(a, on ? v : 0); }; };
  auto button = [](GamepadButton b) { return [b](bool on) { engine::Input::SetGamepadButton(b, on); }; };
  const float helm = 3.2f * kDt;
  const Case cases[] = {
      {"left stick right", axis(GamepadAxis::LeftX, 0.9f), 10 * helm, 0, 0, 0},
      {"left stick inside the dead zone", axis(GamepadAxis::LeftX, -0.1f), 0, 0, 0, 0},
      {"right trigger", axis(GamepadAxis::RightTrigger, 1), 0, 10 * kDt, 0, 0},
      {"half left trigger", axis(GamepadAxis::LeftTrigger, 0.5f), 0, -5 * kDt, 0, 0},
      {"right stick up", axis(GamepadAxis::RightY, 1), 0, 10 * kDt, 0, 0},
      {"right shoulder", button(GamepadButton::RightShoulder), 0, 0, 10 * kDt, 0},
      {"left shoulder", button(GamepadButton::LeftShoulder), 0, 0, -10 * kDt, 0},
      {"d-pad left", button(GamepadButton::DpadLeft), 0, 0, 0, -10 * kDt},
  };
  engine::Input::SetGamepadConnected(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(InputOptions::Keyboard);
    c.hold(true);
    Frames(10);
    c.hold(false);
    EXPECT_NEAR(Record().turn, c.turn, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineMainPercent, c.main, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineFrontPercent, c.front, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineBackPercent, c.back, 1e-4f);
  }
}

TEST_F(KeyboardGamepadTest, LightsKeyAndTopButtonSwitchTheLightsOnceAPress) {
  Start(InputOptions::Keyboard);
  Key("L", true);
  Frames(5);
  EXPECT_TRUE(Record().lightsOn);
  Key("L", false);
  engine::Input::SetGamepadConnected(true);
  engine::Input::SetGamepadButton(engine::GamepadButton::North, true);
  Frames(2);
  EXPECT_FALSE(Record().lightsOn);
  engine::Input::SetGamepadConnected(false);
  EXPECT_FALSE(engine::Input::GetGamepadButton(engine::GamepadButton::North)) << "unplugging releases the buttons";
}

}  // namespace
