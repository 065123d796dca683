#include "game/controls/ControlsFixture.h"

namespace {

using TiltInputTest = ControlsFixture;

// The helm is the sideways tilt over 0.25 g times the sensitivity, limited to full helm,
// then the shared step (back toward centre, or on by a held arrow).
TEST_F(TiltInputTest, TheHelmFollowsTheSidewaysTiltScaledBySensitivity) {
  struct Case {
    float sensitivity, sidewaysG;
    const char* arrow;
    float expected;
  };
  const Case cases[] = {
      {1, 0.125f, nullptr, 0.5f - kHelmStep},
      {1, 0.4f, nullptr, 1 - kHelmStep},
      {1, -0.3f, nullptr, -1 + kHelmStep},
      {1, 0.005f, nullptr, 0},
      {2, 0.0625f, nullptr, 0.5f - kHelmStep},
      {0.5f, -0.25f, nullptr, -0.5f + kHelmStep},
      {1, 0.125f, "TurnRight", 0.5f + kHelmStep},
      {1, -0.125f, "TurnRight", -0.5f + kHelmStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sensitivity << " x " << c.sidewaysG << (c.arrow ? " with arrow" : ""));
    Start(InputOptions::Tilt, c.sensitivity);
    engine::Input::SetAcceleration({c.sidewaysG, -0.6f, -0.8f});
    if (c.arrow) engine::Input::TouchDown(0, CentreOf(c.arrow));
    Frames(3);  // the same every frame: the tilt sets the helm afresh
    EXPECT_NEAR(Record().turn, c.expected, 1e-4f);
    if (c.arrow) FingerUp(0);
  }
}

}  // namespace
