/*
 * Runs short JSON scripts through ScriptPlayer and checks both the result and the number of frames
 * played. The frame function only increments a counter, and the hooks decide from that same
 * counter when a popup opens or the pilot arrives. A step can therefore be timed exactly without a
 * real screen. Run gives 0 for a script that succeeds and kFailed for one that doesn't.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/app/ScriptHooks.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/ui/Text.h"

namespace {

// Plays a script against a counted frame function; the popup opens at `popupFrame`.
class ScriptWaitTest : public EngineFixture {
 protected:
  void TearDown() override {
    // The hook is static and its lambda holds this fixture's pointer, so it must not outlive the
    // test.
    engine::ScriptHooks::currentPopup = nullptr;
    EngineFixture::TearDown();
  }

  // A negative popupFrame means the popup never opens. The frame counter is not reset here, so a
  // test that plays twice sets it back to 0 itself when it counts frames again.
  int Play(const std::string& steps, int popupFrame = -1) {
    engine::ScriptHooks::currentPopup = [this, popupFrame] {
      return popupFrame >= 0 && frames >= popupFrame ? std::string("RefuelPopup") : std::string();
    };
    engine::ScriptPlayer player;
    std::string error;
    EXPECT_TRUE(player.Load(folder.Write("script.json", steps), error)) << error;
    player.SetFrameFunction([this] { ++frames; });
    return player.Run();
  }

  TempFolder folder;
  int frames = 0;
};

TEST_F(ScriptWaitTest, WaitsForThePopupAndNoLonger) {
  EXPECT_EQ(Play(R"([{"wait_until_popup": "RefuelPopup", "timeout": 2}])", 30), 0) << Errors();
  // The popup is looked for before each further frame, so the wait ends at 30 and not at the 120
  // frames that 2 s would allow.
  EXPECT_EQ(frames, 30);
}

// Headless frames run far faster than real time, and what a screen waits for may come
// from outside (a server's answer): the wait ends only when both clocks have run out.
TEST_F(ScriptWaitTest, FailsOnceTheTimeoutHasPassedInGameAndWallTime) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Play(R"([{"wait_until_popup": "RefuelPopup", "timeout": 0.2}])"), engine::ScriptPlayer::kFailed);
  // Game time runs at 60 frames a second, so 0.2 s is 12 frames; more are played while the wall
  // clock catches up.
  EXPECT_GE(frames, 12);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  // The message gives whole seconds, so 0.2 shows as 1.
  EXPECT_TRUE(engine::Log::Contains("popup \"RefuelPopup\" did not show within 1 s")) << Errors();

  frames = 0;
  EXPECT_EQ(Play(R"([{"wait_until_popup": "RefuelPopup", "timeout": 1}])", 61), 0)
      << "past a second of fast frames, but within a second of real time";
}

TEST_F(ScriptWaitTest, RefusesStepsThatCouldNeverEnd) {
  for (const char* steps : {R"([{"wait_until_popup": "RefuelPopup", "timeout": 0}])",
                            R"([{"wait_until_text": "OUT", "timeout": -3}])", R"([{"wait_until_text": ""}])"}) {
    frames = 0;
    // Play expects Load to accept these scripts, so the refusal comes from Run, before any frame.
    EXPECT_EQ(Play(steps), engine::ScriptPlayer::kFailed) << steps;
    EXPECT_EQ(frames, 0) << steps;
  }
}

TEST_F(ScriptWaitTest, FindsOnlyTextsThatAreShown) {
  auto* box = engine::GameObject::Create("MessageBox");
  box->AddComponent<engine::ui::Text>()->SetText("<color=#FF0000>OUT OF FUEL!</color>");
  EXPECT_EQ(Play(R"([{"wait_until_text": "OUT OF FUEL", "timeout": 1}])"), 0) << Errors();
  // The text is already on screen, so the step ends without a frame; the colour tags and the
  // trailing "!" don't prevent the match.
  EXPECT_EQ(frames, 0);
  box->SetActive(false);
  EXPECT_EQ(Play(R"([{"wait_until_text": "OUT OF FUEL", "timeout": 0.5}])"), engine::ScriptPlayer::kFailed);
}

// The pilot step plays frames while the hook steers; the hook answers at `arriveFrame`
// or, from `lostFrame` on, with an error.
class ScriptPilotStepTest : public ScriptWaitTest {
 protected:
  void SetUp() override {
    ScriptWaitTest::SetUp();
    saved = engine::ScriptHooks::pilot;
    // Each call records its target, so the size of targets tells how often the player asked. A
    // text put in error means the pilot has given up.
    engine::ScriptHooks::pilot = [this](const std::string& target, std::string& error) {
      targets.push_back(target);
      if (lostFrame >= 0 && frames >= lostFrame) error = "no job with a destination berth";
      return arriveFrame >= 0 && frames >= arriveFrame;
    };
  }
  void TearDown() override {
    engine::ScriptHooks::pilot = saved;
    ScriptWaitTest::TearDown();
  }

  std::function<bool(const std::string&, std::string&)> saved;
  std::vector<std::string> targets;
  int arriveFrame = -1, lostFrame = -1;
};

TEST_F(ScriptPilotStepTest, SteersEveryFrameUntilThere) {
  arriveFrame = 90;
  EXPECT_EQ(Play(R"([{"pilot": "berth", "timeout": 2}])"), 0) << Errors();
  EXPECT_EQ(frames, 90);
  // The hook is asked at frame counts 0 to 90 inclusive, which makes 91 calls for 90 frames.
  ASSERT_EQ(targets.size(), 91u);
  EXPECT_EQ(targets.front(), "berth");
}

TEST_F(ScriptPilotStepTest, FailsOnTimeoutOrWhenThePilotIsLost) {
  lostFrame = 10;
  EXPECT_EQ(Play(R"([{"pilot": "berth", "timeout": 2}])"), engine::ScriptPlayer::kFailed);
  // An error ends the step at once instead of letting it run to its 120 frame limit.
  EXPECT_EQ(frames, 10);
  EXPECT_TRUE(engine::Log::Contains("the pilot can't steer for \"berth\": no job with a destination berth")) << Errors();

  lostFrame = -1;
  frames = 0;
  EXPECT_EQ(Play(R"([{"pilot": "destination", "timeout": 1}])"), engine::ScriptPlayer::kFailed);
  // Exactly 60 frames for 1 s: unlike the popup wait, this timeout counts game time alone.
  EXPECT_EQ(frames, 60);
  EXPECT_TRUE(engine::Log::Contains("the pilot did not reach \"destination\" within 1 s")) << Errors();
}

TEST_F(ScriptPilotStepTest, RefusesStepsItCannotPlay) {
  for (const char* steps : {R"([{"pilot": ""}])", R"([{"pilot": "berth", "timeout": 0}])"}) {
    targets.clear();
    EXPECT_EQ(Play(steps), engine::ScriptPlayer::kFailed) << steps;
    EXPECT_TRUE(targets.empty()) << steps;
  }
  // With no hook set the step fails before its first frame; TearDown puts the saved hook back.
  engine::ScriptHooks::pilot = nullptr;
  frames = 0;
  EXPECT_EQ(Play(R"([{"pilot": "berth"}])"), engine::ScriptPlayer::kFailed);
  EXPECT_EQ(frames, 0);
}

}  // namespace
