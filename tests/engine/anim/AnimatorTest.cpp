/*
 * Drives Animator state machines built in code and observes them through the current state's name,
 * the object's transform and the order of reported exits. SetUp creates one object with an empty
 * animator, and the tests add states, then trigger or play them and advance frames of 1/60 s. The
 * first state added is where the animator starts. Exits arrive through a static event shared by
 * all animators, so the fixture registers itself there and must unregister again.
 */
#include "../EngineFixture.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"

using engine::Animator;
using engine::AnimatorCurve;
using engine::AnimatorState;
using engine::GameObject;

// Animators built in code; every state exit lands in `exits`.
class AnimatorTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Animator::onStateExit.Add(this, [this](const engine::AnimatorStateInfo& s) { exits.push_back(s.name); });
    object = GameObject::Create("Popup");
    animator = object->AddComponent<Animator>();
  }
  void TearDown() override {
    // Removes whatever was registered under this fixture, including handlers a test added itself.
    // One left behind would write into a destroyed fixture.
    Animator::onStateExit.RemoveAll(this);
    EngineFixture::TearDown();
  }

  // y goes 0 -> 100 over the state's second.
  static AnimatorCurve Rise() {
    return {.property = "localPosition.y", .keys = {{0, 0}, {1, 100}}, .ease = int(engine::Ease::linear)};
  }
  float y() const { return object->transform()->localPosition().y; }

  std::vector<std::string> exits;
  GameObject* object = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerEntersItsStateWhoseExitIsReportedByName) {
  animator->AddState({.name = "Idle"});
  animator->AddState({.name = "StartAnimation", .duration = 0.3f, .next = "Idle"});
  animator->AddTransition({.trigger = "StartAnimation", .to = "StartAnimation"});
  Frames(5);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // Idle has neither a duration nor a next state, so merely staying in it is not reported as an
  // exit.
  EXPECT_TRUE(exits.empty());

  animator->SetTrigger("StartAnimation");
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "StartAnimation");
  Frames(20);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_EQ(exits, (std::vector<std::string>{"Idle", "StartAnimation"}));
  // A trigger that stayed set would start StartAnimation again from Idle and add more exits.
  Frames(30);  // the trigger was used up
  EXPECT_EQ(exits.size(), 2u);
}

TEST_F(AnimatorTest, ExitTimeChainRunsInOrderAndTheLastClipReportsOnce) {
  animator->AddState({.name = "A", .duration = 0.1f, .next = "Zero"});
  // Zero has no duration, so it is passed straight through, but its exit must still be reported
  // between A and C.
  animator->AddState({.name = "Zero", .next = "C"});
  animator->AddState({.name = "C", .duration = 0.1f});
  Frames(20);
  EXPECT_EQ(exits, (std::vector<std::string>{"A", "Zero", "C"}));
  Frames(20);
  // C has no next state. It reports its end once and then remains the current state.
  EXPECT_EQ(exits.size(), 3u);
  EXPECT_EQ(animator->currentStateName(), "C");
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndKeepsItsTrigger) {
  animator->AddState({.name = "Idle"});
  // No duration is given, so the state's length comes from its last key, at 1 s.
  animator->AddState({.name = "Rise", .curves = {Rise()}});
  animator->AddTransition({.from = "Idle", .trigger = "Go", .to = "Rise"});
  animator->SetEnabled(false);
  animator->SetTrigger("Go");
  Frames(30);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(animator->currentStateName(), "Idle");

  animator->SetEnabled(true);
  Frames(30);
  // Half a second of the one-second rise. One frame adds about 1.67, so a tolerance of 1 would
  // catch a start delayed by a single frame.
  EXPECT_NEAR(y(), 50, 1);
  Frames(40);
  EXPECT_EQ(y(), 100);
  EXPECT_EQ(exits, (std::vector<std::string>{"Idle", "Rise"}));
}

TEST_F(AnimatorTest, UnscaledTimeByDefaultGameTimeOnRequest) {
  struct Case {
    Animator::UpdateMode mode;
    bool movesWhilePaused;
  } cases[] = {{Animator::UpdateMode::UnscaledTime, true}, {Animator::UpdateMode::Normal, false}};
  animator->AddState({.name = "Rise", .curves = {Rise()}});
  EXPECT_EQ(animator->updateMode(), Animator::UpdateMode::UnscaledTime);
  engine::Time::SetTimeScale(0);
  for (const Case& c : cases) {
    // Puts the object back, so the height reached in the first case cannot count as movement in
    // the second.
    object->transform()->SetLocalPosition({0, 0, 0});
    animator->SetUpdateMode(c.mode);
    animator->Play("Rise");
    Frames(10);
    EXPECT_EQ(y() > 0, c.movesWhilePaused) << int(c.mode);
  }
}

TEST_F(AnimatorTest, ClipEventsReachTheirObjectsHandlersOncePerPass) {
  class Listener : public engine::Component {};
  auto* mine = object->AddComponent<Listener>();
  // A handler for the same event name on another object shows that events stay with the object
  // being animated.
  auto* elsewhere = GameObject::Create("Elsewhere")->AddComponent<Listener>();
  std::vector<std::string> heard;
  engine::AnimationEvents::Add(mine, "PlaySound",
                               [&](const engine::AnimationEvent& e) { heard.push_back(e.stringParameter); });
  engine::AnimationEvents::Add(elsewhere, "PlaySound",
                               [&](const engine::AnimationEvent&) { heard.push_back("wrong"); });

  animator->AddState({.name = "Pulse",
                      .duration = 0.5f,
                      .loop = true,
                      .events = {{.time = 0, .function = "PlaySound", .stringParameter = "Tick"},
                                 {.time = 0.25f, .function = "Nobody"}}});
  Frames(70);  // 1.17 s: passes at 0, 0.5 and 1.0
  EXPECT_EQ(heard, (std::vector<std::string>{"Tick", "Tick", "Tick"}));
  EXPECT_TRUE(engine::Log::Contains("nothing handles the animation event 'Nobody'", engine::LogLevel::Warning));

  engine::DestroyImmediate(mine);
  // These 30 frames cross the next pass at 1.5 s, where a handler surviving its destroyed
  // component would be called again.
  Frames(30);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(AnimatorTest, ActiveCurveSwitchesAChildAtItsKeys) {
  // The inner call creates Lamp under the popup and the outer one puts Glow under Lamp, giving the
  // path "Lamp/Glow".
  GameObject* glow = GameObject::Create("Glow", GameObject::Create("Lamp", object->transform())->transform());
  // The target starts inactive, so the path lookup has to find inactive children too.
  glow->SetActive(false);
  animator->AddState({.name = "Flash",
                      .duration = 0.5f,
                      .curves = {{.path = "Lamp/Glow", .property = "active", .keys = {{0, 0}, {0.2f, 1}, {0.4f, 0}}}}});
  // The checks fall at 0.1 s, 0.33 s and 0.47 s, that is before the switch-on key at 0.2, between
  // the keys, and after the switch-off key at 0.4.
  Frames(6);
  EXPECT_FALSE(glow->activeSelf());
  Frames(8);
  EXPECT_TRUE(glow->activeSelf());
  Frames(14);
  EXPECT_FALSE(glow->activeSelf());
}

TEST_F(AnimatorTest, PlayLeavesTheCurrentStateAtOnce) {
  animator->AddState({.name = "Idle"});
  animator->AddState({.name = "Sink", .duration = 1});
  animator->Play("Sink");
  EXPECT_EQ(animator->currentStateName(), "Sink");
  // No frame has run since Play, so both the change of state and the exit report happen inside the
  // call.
  EXPECT_EQ(exits, std::vector<std::string>{"Idle"});
  animator->Play("Missing");
  EXPECT_EQ(animator->currentStateName(), "Sink");
  EXPECT_TRUE(engine::Log::Contains("no state 'Missing'", engine::LogLevel::Error));
}

TEST_F(AnimatorTest, ExitHandlerMayDestroyTheAnimatedObject) {
  animator->AddState({.name = "EndAnimation", .duration = 0.1f, .curves = {Rise()}});
  // Runs in addition to the recording handler from SetUp and destroys the animator while it is
  // still reporting its exit.
  Animator::onStateExit.Add(this, [this](const engine::AnimatorStateInfo& s) {
    if (s.IsName("EndAnimation")) engine::DestroyImmediate(s.animator->gameObject());
  });
  // Frames continue well past the exit at 0.1 s, so updates after the destruction are covered too.
  // From then on object and animator must not be used.
  Frames(20);
  EXPECT_EQ(exits, std::vector<std::string>{"EndAnimation"});
  EXPECT_EQ(GameObject::Find("Popup"), nullptr);
}
