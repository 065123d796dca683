/*
 * Feeds Input by hand through the calls a platform layer would make (SetKey, AddText, TouchDown
 * and so on) and reads back what game code sees. A setter's effect shows at once within the same
 * frame; NextFrame then ends key edges, scroll, text and finished touches. Input is static state
 * shared by the whole process, so the fixture resets it around each test. Finger ids passed in are
 * raw platform ids, while those read back are small ids that Input hands out itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "../EngineFixture.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Every test steps the real game loop, so input edges end the way they do in play.
class InputTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Input::Reset();
  }
  // Clears Input while the engine is still up, so a key or finger left held here cannot carry over
  // into the next test.
  void TearDown() override {
    Input::Reset();
    EngineFixture::TearDown();
  }
  static void NextFrame() { Frames(1); }
  // Looks a touch up by its small id, not its index, because indexes shift when an earlier finger
  // leaves. Gives nullptr once that finger is gone.
  static const Touch* Finger(int fingerId) {
    for (const Touch& t : Input::touches())
      if (t.fingerId == fingerId) return &t;
    return nullptr;
  }
};

TEST_F(InputTest, KeyNamesAreDistinctAndUnknownNamesAreRejected) {
  const char* names[] = {"A", "Z", "0", "9", "UpArrow", "LeftArrow", "Escape", "Return", "Space",
                         "Backspace", "Tab", "LeftShift", "LeftControl", "LeftAlt", "F1", "F12"};
  std::set<engine::KeyCode> codes;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_GE(Input::KeyFromName(name), 0);
    codes.insert(Input::KeyFromName(name));
  }
  // A smaller set would mean that two of the names share one code.
  EXPECT_EQ(codes.size(), std::size(names));
  EXPECT_EQ(Input::KeyFromName("Alpha7"), Input::KeyFromName("7"));
  // Lookup is case-sensitive: "A" is a key but "a" is not.
  for (const char* unknown : {"", "a", "F13", "Hyper"}) EXPECT_EQ(Input::KeyFromName(unknown), -1) << unknown;
}

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  const auto w = Input::KeyFromName("W");
  Input::SetKey(w, true);
  EXPECT_TRUE(Input::GetKeyDown(w));
  EXPECT_TRUE(Input::GetKey(w));
  NextFrame();
  Input::SetKey(w, true);  // the system's key repeat
  // A repeated down on a held key must not count as a new press.
  EXPECT_FALSE(Input::GetKeyDown(w));
  EXPECT_TRUE(Input::GetKey(w));
  Input::SetKey(w, false);
  EXPECT_TRUE(Input::GetKeyUp(w));
  EXPECT_FALSE(Input::GetKey(w));
  NextFrame();
  EXPECT_FALSE(Input::GetKeyUp(w));
}

TEST_F(InputTest, AKeyTappedWithinOneFrameStillShowsBothEdges) {
  Input::SetKey(Input::KeyFromName("Escape"), true);
  Input::SetKey(Input::KeyFromName("Escape"), false);
  // Both edges stay up until the frame ends although the key is already released, so a game
  // polling once a frame does not miss a quick tap.
  EXPECT_TRUE(Input::GetKeyDown("Escape"));
  EXPECT_TRUE(Input::GetKeyUp(Input::KeyFromName("Escape")));
  EXPECT_FALSE(Input::GetKey("Escape"));
}

TEST_F(InputTest, OutOfRangeKeysAndButtonsAreIgnored) {
  // -1 is also what KeyFromName returns for an unknown name, so a failed lookup can be passed on
  // without effect.
  for (int bad : {-1, 1000}) {
    Input::SetKey(bad, true);
    Input::SetMouseButton(bad, true);
    EXPECT_FALSE(Input::GetKey(bad));
    EXPECT_FALSE(Input::GetKeyDown(bad));
    EXPECT_FALSE(Input::GetMouseButtonDown(bad));
  }
}

TEST_F(InputTest, MouseButtonsScrollAndTextAreForOneFrame) {
  Input::SetMouseButton(1, true);
  Input::AddScroll({0, 1});
  Input::AddScroll({0, 2});
  Input::AddText("é");
  Input::AddText("a");
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // Scroll adds up within the frame (1 + 2 = 3), and text is appended in order of arrival.
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  EXPECT_EQ(Input::inputString(), "éa");
  NextFrame();
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesWithSmallIds) {
  Input::TouchDown(90210, {10, 10});  // platforms hand out any ids
  Input::TouchDown(-7, {50, 50});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  NextFrame();
  Input::TouchMove(90210, {14, 7});
  EXPECT_EQ(Finger(0)->phase, TouchPhase::Moved);
  // The delta is the new position less the last one: (14, 7) - (10, 10) = (4, -3).
  EXPECT_EQ(Finger(0)->deltaPosition, Vector2(4, -3));
  EXPECT_EQ(Finger(1)->phase, TouchPhase::Stationary);

  NextFrame();
  Input::TouchUp(90210);
  EXPECT_EQ(Finger(0)->phase, TouchPhase::Ended);
  // The delta belongs to one frame, so last frame's move is not reported again.
  EXPECT_EQ(Finger(0)->deltaPosition, Vector2(0, 0));
  Input::TouchDown(90210, {30, 30});  // a new finger while the old one shows Ended
  // Ids 0 and 1 are still taken, the first by the touch showing Ended, so the same platform id now
  // gets a fresh touch with id 2.
  EXPECT_EQ(Input::touches().back().fingerId, 2);

  NextFrame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Finger(0), nullptr);
  Input::TouchDown(5, {70, 70});
  EXPECT_EQ(Input::touches().back().fingerId, 0) << "the lowest free id is reused";
}

TEST_F(InputTest, AFingerLiftedInTheFrameItLandedBeginsThenEnds) {
  Input::TouchDown(3, {10, 10});
  // The lift is held back for a frame, so that Began is seen before Ended.
  Input::TouchUp(3);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  NextFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  NextFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, UnknownFingersAndRepeatedDownsDontMakeExtraTouches) {
  Input::TouchMove(42, {1, 1});
  Input::TouchUp(42);
  EXPECT_EQ(Input::touchCount(), 0);
  Input::TouchDown(1, {1, 1});
  // A second down for a finger already on the screen moves its touch instead of adding one.
  Input::TouchDown(1, {5, 1});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 1));
  EXPECT_EQ(Input::GetTouch(7).phase, TouchPhase::Began) << "an out-of-range index reads a blank touch";
}

TEST_F(InputTest, QuickTapsInOnePlaceCountUp) {
  struct Case {
    const char* name;
    Vector2 second;
    int framesBetween;
    int tapCount;
  };
  const Case cases[] = {
      {"same place, quick", {102, 98}, 3, 2},
      {"elsewhere", {400, 100}, 3, 1},
      {"too late", {100, 100}, 40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input::Reset();
    Input::TouchDown(1, {100, 100});
    NextFrame();
    Input::TouchUp(1);
    Frames(c.framesBetween);
    Input::TouchDown(2, c.second);
    // The first finger's ended touch has dropped out by now, so index 0 is the second tap.
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.tapCount);
    // Runs far past the 40 frames that are already too long for a double tap.
    Frames(60);
  }
}

}  // namespace
