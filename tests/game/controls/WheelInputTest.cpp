/*
 * Simulated mouse and touch input drives the steering wheel scheme, and the tests compare the helm
 * value it reports, the recorded turn and the angle of the drawn wheel. Each test starts the
 * scheme through the fixture, places pointers on the wheel or a lever, and steps frames in between
 * so that the scheme can follow them.
 */
#include "game/controls/ControlsFixture.h"
#include "engine/math/Mathf.h"
#include "game/controls/WheelInput.h"

namespace {

class WheelInputTest : public ControlsFixture {
 protected:
  WheelInput& StartWheel() { return dynamic_cast<WheelInput&>(Start(InputOptions::Wheel)); }

  // Drags the mouse round the wheel by `sweep` degrees, clockwise positive, 10 degrees a
  // frame, starting at the top, and keeps holding.
  static void MouseTurn(float sweep) {
    engine::Input::SetMousePosition(OnWheel(90));
    engine::Input::SetMouseButton(0, true);
    Frames(1);
    const int steps = int(std::abs(sweep) / 10);
    // A point on the rim repeats every 360 degrees, so a long sweep has to be fed in small steps:
    // 540 becomes 54 frames of 10 degrees each.
    for (int i = 1; i <= steps; ++i) {
      engine::Input::SetMousePosition(OnWheel(90 - sweep * float(i) / float(steps)));
      Frames(1);
    }
  }
  static void MouseRelease() {
    engine::Input::SetMouseButton(0, false);
    Frames(1);
  }
};

TEST_F(WheelInputTest, OneFullTurnIsFullHelmAndTheWheelStopsThere) {
  struct Case {
    float sweep, rotation;
  };
  const Case cases[] = {{90, 90}, {-90, -90}, {170, 170}, {540, 360}, {-450, -360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sweep);
    WheelInput& input = StartWheel();
    MouseTurn(c.sweep);
    EXPECT_NEAR(input.CalculateSteerWheel(), c.rotation / 360, 1e-4f);
    // The recorded turn is expected one helm step nearer to zero than the wheel's own value.
    EXPECT_NEAR(Record().turn, engine::Mathf::MoveTowards(c.rotation / 360, 0, kHelmStep), 1e-4f);
    // A wheel stopped at 360 degrees looks the same as one at 0, hence the remainder.
    EXPECT_NEAR(WheelGraphicTurn(), std::fmod(c.rotation, 360.0f), 1e-2f);
    MouseRelease();
    // A full turn needs 72 frames to unwind, so 80 bring the wheel to rest before the next case.
    Frames(80);
  }
}

TEST_F(WheelInputTest, ReleasedAtAFullTurnItSpinsBackToCentreIn1point2Seconds) {
  WheelInput& input = StartWheel();
  MouseTurn(400);
  MouseRelease();  // the release frame already spins back
  Frames(70);
  EXPECT_GT(input.CalculateSteerWheel(), 0);
  Frames(1);
  EXPECT_EQ(input.CalculateSteerWheel(), 0);
  EXPECT_NEAR(WheelGraphicTurn(), 0, 1e-3f);
}

// One finger steers while another works a lever: each follows only its own finger.
TEST_F(WheelInputTest, AFingerOnTheWheelAndAnotherOnALeverWorkIndependently) {
  WheelInput& input = StartWheel();
  engine::Input::TouchDown(100, OnWheel(90));
  engine::Input::TouchDown(200, OnLever(mainLever, 0.5f));
  Frames(1);
  for (int i = 1; i <= 9; ++i) {
    engine::Input::TouchMove(100, OnWheel(90 - 10.0f * float(i)));
    engine::Input::TouchMove(200, OnLever(mainLever, 0.5f - 0.05f * float(i)));
    Frames(1);
  }
  // Nine moves of 10 degrees make a quarter turn, while the lever goes from 0.5 down to 0.05.
  EXPECT_NEAR(input.CalculateSteerWheel(), 0.25f, 1e-4f);
  EXPECT_NEAR(Record().accelerationEngineMainPercent, 0.05f, 1e-3f);

  FingerUp(200);  // let go inside the dead band: the lever snaps, the wheel stays held
  EXPECT_EQ(Record().accelerationEngineMainPercent, 0);
  EXPECT_NEAR(input.CalculateSteerWheel(), 0.25f, 1e-4f);

  FingerUp(100);
  // One frame of return at 300 degrees a second has already been taken off.
  EXPECT_NEAR(input.CalculateSteerWheel(), 0.25f - 300 * kDt / 360, 1e-4f);
}

TEST_F(WheelInputTest, WithoutAWheelOnScreenTheSchemeStillWorksTheLevers) {
  // The wheel must go before Start(), so that the scheme starts without one.
  engine::DestroyImmediate(wheel);
  wheel = nullptr;
  Start(InputOptions::Wheel, 1, false, 0.3f);
  Frames(2);
  EXPECT_EQ(Record().turn, 0);
  EXPECT_FLOAT_EQ(Record().accelerationEngineMainPercent, 0.3f);
  EXPECT_TRUE(engine::Log::Contains("no \"SteeringWheel\"", engine::LogLevel::Warning));
}

}  // namespace
