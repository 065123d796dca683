/*
 * Runs tweens on an owner object and checks their values, completion calls and lifetime frame by
 * frame. A tween belongs to its owner: it counts there until it ends, can be stopped by name or
 * all together, and disappears with the owner. Tweens ignore the time scale unless told otherwise,
 * and transform and alpha tweens build on the same timing and options.
 */
#include <algorithm>

#include "../EngineFixture.h"
#include "AlphaProbe.h"
#include "engine/anim/Tween.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;

class TweenTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    owner = GameObject::Create("Owner");
  }
  GameObject* owner = nullptr;
};

TEST_F(TweenTest, ValueToRunsWhilePausedAfterItsDelayAndEndsExactlyOnce) {
  engine::Time::SetTimeScale(0);
  std::vector<float> values;
  int completed = 0;
  Tween::ValueTo(owner, 0, 0.7f, 0.5f, [&](float v) { values.push_back(v); },
                 {.delay = 0.25f, .onComplete = [&] { ++completed; }});
  Frames(14);  // 0.23 s
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(Tween::Count(owner), 1);
  // 74 frames are about 1.23 s, well past the delay plus the duration of 0.75 s, so a repeated
  // completion would show up in the count.
  Frames(60);
  EXPECT_EQ(completed, 1);
  // Half a second is about 30 frames. The lower bound of 25 leaves some slack but still requires
  // an update in nearly every frame.
  ASSERT_GE(values.size(), 25u);
  EXPECT_EQ(values.back(), 0.7f);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(Tween::Count(owner), 0);
}

TEST_F(TweenTest, ScaledTweenWaitsForTheGameClock) {
  engine::Time::SetTimeScale(0);
  float last = -1;
  Tween::ValueTo(owner, 0, 1, 0.1f, [&](float v) { last = v; }, {.ignoreTimeScale = false});
  Frames(30);
  // Accepts either no call at all, which leaves -1, or a call with the start value 0. What matters
  // is that nothing advances while the clock stands still.
  EXPECT_LE(last, 0);
  EXPECT_EQ(Tween::Count(owner), 1);
  engine::Time::SetTimeScale(1);
  Frames(30);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(Tween::Count(owner), 0);
}

TEST_F(TweenTest, VectorValueToEndsOnItsTargetWhateverTheEase) {
  Vector3 last(0);
  Tween::ValueTo(owner, Vector3(0, 5000, 0), Vector3(1, 2, 3), 0.2f, [&](const Vector3& v) { last = v; },
                 {.ease = Ease::punch});  // punch itself settles back on the start
  Frames(20);
  // The target is set exactly at the end instead of being taken from the curve, which would return
  // to the start here.
  EXPECT_EQ(last, Vector3(1, 2, 3));
}

TEST_F(TweenTest, DestroyedOwnerEndsItsTweensSilently) {
  int updates = 0, completed = 0;
  Tween::ValueTo(owner, 0, 1, 1, [&](float) { ++updates; }, {.onComplete = [&] { ++completed; }});
  Tween::MoveTo(owner->transform(), Vector3(10, 0, 0), 1);
  Frames(5);
  const int before = updates;
  engine::DestroyImmediate(owner);
  // 90 frames are 1.5 s, longer than both one-second tweens, so a late update or completion would
  // be noticed.
  Frames(90);
  EXPECT_EQ(updates, before);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, StopByNameLeavesTheOthersRunning) {
  std::vector<std::string> done;
  // The completion handler copies name because the loop variable is gone by the time it runs,
  // while done outlives the tweens.
  for (const char* name : {"fade", "slide", "spin"})
    Tween::ValueTo(owner, 0, 1, 0.1f, [](float) {},
                   {.name = name, .onComplete = [&done, name] { done.push_back(name); }});
  Tween::Stop(owner, "slide");
  Frames(1);
  // Stopping everything on a different object must leave this owner's tweens alone.
  Tween::StopAll(GameObject::Create("Other"));
  Frames(20);
  EXPECT_EQ(done, (std::vector<std::string>{"fade", "spin"}));

  Tween::ValueTo(owner, 0, 1, 0.1f, [](float) {}, {.onComplete = [&done] { done.push_back("late"); }});
  Tween::StopAll(owner);
  Frames(20);
  // Stopped tweens never call onComplete, so "late" is not added.
  EXPECT_EQ(done.size(), 2u);
}

TEST_F(TweenTest, TransformTweens) {
  auto* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({100, 0, 0});
  engine::Transform* t = GameObject::Create("Child", parent->transform())->transform();

  // From: jumps to the start at once, comes back to where it was.
  t->SetLocalPosition({0, 0, 0});
  Tween::MoveFrom(t, {0, 5000, 0}, 0.2f, {.local = true});
  // Checked before any frame has run, since a late jump would show the object at its destination
  // first.
  EXPECT_EQ(t->localPosition(), Vector3(0, 5000, 0));
  Frames(20);
  EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));

  // World space by default.
  Tween::MoveTo(t, {110, 0, 0}, 0.2f);
  Frames(20);
  // The parent sits at x = 100, so world x = 110 is local x = 10.
  EXPECT_NEAR(t->localPosition().x, 10, 1e-4);

  // 0 to 350 degrees turns back through 355, not forward through 180.
  Tween::RotateTo(t, {0, 350, 0}, 0.5f, {.ease = Ease::linear, .local = true});
  // 15 frames are half of the 0.5 s turn, and halfway from 360 down to 350 is 355.
  Frames(15);
  EXPECT_NEAR(t->localEulerAngles().y, 355, 0.5);
  Frames(30);
  EXPECT_NEAR(t->localEulerAngles().y, 350, 1e-3);

  Tween::ScaleTo(t, {2, 2, 2}, 0.2f, {.delay = 0.1f});
  Frames(3);
  // Only 0.05 s of the 0.1 s delay has passed, so the scale is untouched.
  EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
  Frames(30);
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, FadesNeedAnAlpha) {
  auto* probe = owner->AddComponent<AlphaProbe>();
  EXPECT_TRUE(Tween::FadeFrom(owner, 0, 0.2f));
  // FadeFrom takes the current alpha, 1, as its destination and applies the start value at once.
  EXPECT_EQ(probe->alpha, 0);
  Frames(20);
  EXPECT_EQ(probe->alpha, 1);
  EXPECT_TRUE(Tween::FadeTo(owner, 0.5f, 0.2f));
  Frames(20);
  EXPECT_EQ(probe->alpha, 0.5f);

  // Without an alpha to drive, the call returns false and logs an error naming the object.
  EXPECT_FALSE(Tween::FadeTo(GameObject::Create("Plain"), 0, 0.2f));
  EXPECT_TRUE(engine::Log::Contains("'Plain' has no \"alpha\"", engine::LogLevel::Error));
}
