#include <vector>

#include "game/controls/ControlsFixture.h"

namespace {

using ArrowsInputTest = ControlsFixture;

// A held arrow moves the helm 3.2 per second; let go, it returns by a physics step plus
// the shared 1.6 per second each frame.
TEST_F(ArrowsInputTest, HeldArrowsSteerTwiceAsFastAndTheHelmReturnsWhenReleased) {
  struct Case {
    std::vector<const char*> held;
    int heldFrames, releasedFrames;
    float expected;
  };
  const float step = 3.2f * kDt;
  const Case cases[] = {
      {{"TurnRight"}, 10, 0, 10 * step},
      {{"TurnLeft"}, 30, 0, -1},  // full helm in about 0.31 s, and no further
      {{"TurnLeft", "TurnRight"}, 10, 0, 0},
      {{"TurnRight"}, 10, 5, 10 * step - 5 * (kFixed + kHelmStep)},
      {{"TurnRight"}, 10, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held.size() << " held " << c.heldFrames << " released " << c.releasedFrames);
    Start(InputOptions::Arrows);
    for (size_t finger = 0; finger < c.held.size(); ++finger) engine::Input::TouchDown(int(finger), CentreOf(c.held[finger]));
    Frames(c.heldFrames);
    for (size_t finger = 0; finger < c.held.size(); ++finger) engine::Input::TouchUp(int(finger));
    Frames(c.releasedFrames);
    EXPECT_NEAR(Record().turn, c.expected, 1e-4f);
    Frames(60);  // back to centre for the next case
  }
}

}  // namespace
