/*
 * Checks how held keys and gamepad controls move the helm and the three levers under the keyboard
 * scheme. A test starts the scheme on the bare panel, holds an input for a known number of frames
 * and compares the record with rate times frames. A lever moves by kDt a frame, one unit a second,
 * and the helm by 3.2 times that. Since the expected values are exact frame counts, an extra frame
 * anywhere in a test would shift them.
 */
#include <functional>

#include "game/controls/ControlsFixture.h"

namespace {

using KeyboardInputTest = ControlsFixture;

// Every key works one control, and the keys of a pair work it in opposite directions.
TEST_F(KeyboardInputTest, EachKeyWorksOneControlAndItsPartnerTheOpposite) {
  // The values index the moved array below, so both must keep the same order.
  enum Control { Helm, Main, Bow, Stern };
  struct Case {
    const char* key;
    Control control;
    float sign;
  };
  const Case cases[] = {
      {"A", Helm, -1}, {"D", Helm, 1},  {"LeftArrow", Helm, -1}, {"RightArrow", Helm, 1},
      {"W", Main, 1},  {"S", Main, -1}, {"UpArrow", Main, 1},    {"DownArrow", Main, -1},
      {"Q", Bow, -1},  {"E", Bow, 1},   {"Z", Stern, -1},        {"C", Stern, 1},
  };
  // 1.6 for the scheme and 1.6 for the shared step: ten frames give 10 * 3.2 / 60, about 0.533,
  // against about 0.167 for a lever.
  const float helm = 3.2f * kDt;  // the scheme's own step and the shared one
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new scheme with zero accelerations for each key, so no case inherits the movement of the
    // one before.
    Start(InputOptions::Keyboard);
    Key(c.key, true);
    Frames(10);
    const float moved[] = {Record().turn, Record().accelerationEngineMainPercent,
                           Record().accelerationEngineFrontPercent, Record().accelerationEngineBackPercent};
    // The other three controls are checked for 0 as well, so a key that leaks into a second
    // control fails.
    for (int control = Helm; control <= Stern; ++control)
      EXPECT_NEAR(moved[control], control == c.control ? c.sign * 10 * (c.control == Helm ? helm : kDt) : 0, 1e-4f)
          << "control " << control;
    Key(c.key, false);
  }
}

// Thrusters push while their key is held and stop when it is let go; the main lever stays
// where the keys left it, and the on-screen levers show the same.
TEST_F(KeyboardInputTest, ThrustersReturnToStopWhenTheirKeysAreLetGo) {
  Start(InputOptions::Keyboard);
  for (const char* key : {"W", "E", "Z"}) Key(key, true);
  Frames(30);
  EXPECT_NEAR(frontLever->GetInput(), 0.5f, 1e-4f);
  EXPECT_NEAR(backLever->GetInput(), -0.5f, 1e-4f);
  for (const char* key : {"W", "E", "Z"}) Key(key, false);
  // One frame is enough for the thrusters to drop from half to 0: they snap back and do not ramp
  // down.
  Frames(1);
  EXPECT_NEAR(Record().accelerationEngineMainPercent, 0.5f, 1e-4f);
  EXPECT_EQ(Record().accelerationEngineFrontPercent, 0);
  EXPECT_EQ(Record().accelerationEngineBackPercent, 0);
  EXPECT_EQ(frontLever->GetInput() + backLever->GetInput(), 0);

  // A thruster set with the mouse is the player's: no key was let go, so it stays.
  FingerDown(3, OnLever(backLever, 0.6f));
  FingerUp(3);
  Frames(5);
  // The tolerance of 0.02 is 10 pixels of the lever's track.
  EXPECT_NEAR(Record().accelerationEngineBackPercent, 0.6f, 0.02f);
}

TEST_F(KeyboardInputTest, TheOnScreenArrowsSteerTooAndLockedLeversDoNotMove) {
  Start(InputOptions::Keyboard);
  mainLever->DisableInput();
  // The touch is set directly because FingerDown would run a frame of its own and spoil the count
  // of ten.
  engine::Input::TouchDown(0, CentreOf("TurnRight"));
  Key("W", true);
  Frames(10);
  EXPECT_NEAR(Record().turn, 10 * 3.2f * kDt, 1e-4f) << "as fast as the key";
  EXPECT_EQ(Record().accelerationEngineMainPercent, 0);
  Key("D", true);
  Frames(1);
  // The eleventh frame adds a single step of 3.2 * kDt; summing key and arrow would add more.
  EXPECT_NEAR(Record().turn, 11 * 3.2f * kDt, 1e-4f) << "a key and the arrow together are one turn input";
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
  // The axis and value are captured by copy, since the returned function outlives the call that
  // made it.
  auto axis = [](GamepadAxis a, float v) { return [a, v](bool on) { engine::Input::SetGamepadAxis(a, on ? v : 0); }; };
  auto button = [](GamepadButton b) { return [b](bool on) { engine::Input::SetGamepadButton(b, on); }; };
  const float helm = 3.2f * kDt;
  // The stick works like a key, with 0.9 giving the full rate and -0.1 nothing, while a trigger
  // scales the rate: half pressed for ten frames gives -5 * kDt, about -0.083.
  const Case cases[] = {
      {"left stick right", axis(GamepadAxis::LeftX, 0.9f), 10 * helm, 0, 0, 0},
      {"left stick inside the dead zone", axis(GamepadAxis::LeftX, -0.1f), 0, 0, 0, 0},
      {"right trigger", axis(GamepadAxis::RightTrigger, 1), 0, 10 * kDt, 0, 0},
      {"half left trigger", axis(GamepadAxis::LeftTrigger, 0.5f), 0, -5 * kDt, 0, 0},
      {"d-pad up", button(GamepadButton::DpadUp), 0, 10 * kDt, 0, 0},
      {"right stick right", axis(GamepadAxis::RightX, 1), 0, 0, 0, 10 * kDt},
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
    // No frame has run since the release, so the record still holds the tenth frame.
    EXPECT_NEAR(Record().turn, c.turn, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineMainPercent, c.main, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineFrontPercent, c.front, 1e-4f);
    EXPECT_NEAR(Record().accelerationEngineBackPercent, c.back, 1e-4f);
  }
}

}  // namespace
