/*
 * Checks coroutines and delayed calls that belong to a component: when they resume, how long timed
 * waits last and what ends them. The small coroutines at the top report through the log or a bool,
 * a probe hosts them, and Frames moves time on by 1/60 s a frame. Most tests start a routine, act
 * on its host or on the clock, and then run enough frames for a wrongly surviving routine to show
 * itself.
 */
#include <gmock/gmock.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/core/Routine.h"

using engine::GameObject;
using engine::Routine;
using testing::ElementsAre;

namespace {

// Writes "name.<n>" after each of `waits` NextFrame waits.
Routine Counter(std::vector<std::string>* log, std::string name, int waits) {
  // Comes before any wait, so it is written inside StartCoroutine, without a frame.
  log->push_back(name + ".0");
  for (int i = 1; i <= waits; ++i) {
    co_await engine::NextFrame{};
    log->push_back(name + "." + std::to_string(i));
  }
}

// Serves the timed and the conditional waits alike. The wait is taken by value so that it lives in
// the coroutine's own frame, while the flag behind done must outlive the routine.
template <class Wait>
Routine SetAfter(Wait wait, bool* done) {
  co_await wait;
  *done = true;
}

Routine StartsAnother(engine::Component* host, std::vector<std::string>* log) {
  log->push_back("outer.before");
  // Runs the inner routine up to its first wait before returning, so "inner.0" lands between the
  // two outer lines.
  host->StartCoroutine(Counter(log, "inner", 1));
  log->push_back("outer.after");
  co_await engine::NextFrame{};
  log->push_back("outer.resumed");
}

Routine ActsOnItsHost(engine::Component* host, std::function<void(engine::Component*)> act, bool* resumed) {
  co_await engine::NextFrame{};
  // Runs while the routine itself is executing. A routine ended here may still reach the next wait
  // but must not come back from it, so resumed stays false.
  act(host);
  co_await engine::NextFrame{};
  *resumed = true;
}

class RoutineTest : public EngineFixture {
 protected:
  void SetUp() override {
    // Has to come first: it empties the world, which would take a host made earlier with it.
    EngineFixture::SetUp();
    host = Probe(GameObject::Create("host"), "host");
    log.clear();
  }
  // The first frame at which `done` turned true, or -1 within `limit` frames.
  static int FrameWhenSet(const bool& done, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (done) return frame;
    }
    return -1;
  }

  LifecycleProbe* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
  host->StartCoroutine(Counter(&log, "r", 3));
  EXPECT_THAT(log, ElementsAre("r.0"));
  log.clear();
  Frames(4);
  EXPECT_EQ(Heard("r.1") + Heard("r.2") + Heard("r.3"), 3);
  // std::find gives the first match of each, so this compares the order within the first frame.
  EXPECT_LT(std::find(log.begin(), log.end(), "r.1"), std::find(log.begin(), log.end(), "host.LateUpdate"))
      << "routines run between Update and LateUpdate";
}

TEST_F(RoutineTest, TimedWaitsFollowTheirClock) {
  struct Case {
    const char* name;
    float timeScale;
    bool realtime;
    int frame;  // when a 0.5 s wait ends at 60 frames a second; -1: never
  };
  // 0.5 s is 30 frames of 1/60 s. At double speed each frame counts for 1/30 s, so 15 are enough;
  // at scale 0 the scaled clock stands still and only the realtime wait ends.
  const Case cases[] = {
      {"scaled", 1, false, 30}, {"scaled, double speed", 2, false, 15}, {"scaled, paused", 0, false, -1},
      {"realtime, paused", 0, true, 30}, {"realtime, double speed", 2, true, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::Reset();
    engine::Time::SetTimeScale(c.timeScale);
    bool done = false;
    if (c.realtime)
      host->StartCoroutine(SetAfter(engine::WaitForSecondsRealtime{0.5f}, &done));
    else
      host->StartCoroutine(SetAfter(engine::WaitForSeconds{0.5f}, &done));
    EXPECT_EQ(FrameWhenSet(done, 90), c.frame);
    // The paused wait is still pending here and holds a pointer to done, which goes out of scope
    // with this round.
    host->StopAllCoroutines();
  }
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameItsConditionHolds) {
  bool open = false, done = false;
  host->StartCoroutine(SetAfter(engine::WaitUntil([&] { return open; }), &done));
  Frames(3);
  EXPECT_FALSE(done);
  // Setting the flag resumes nothing by itself; the condition is looked at again in the next
  // frame.
  open = true;
  Frames(1);
  EXPECT_TRUE(done);

  bool early = false;
  host->StartCoroutine(SetAfter(engine::WaitUntil([] { return true; }), &early));
  EXPECT_TRUE(early) << "a condition already true doesn't wait";
}

TEST_F(RoutineTest, RoutineStartedInsideARoutineRunsToItsFirstWaitAtOnce) {
  host->StartCoroutine(StartsAnother(host, &log));
  EXPECT_THAT(log, ElementsAre("outer.before", "inner.0", "outer.after"));
  log.clear();
  Frames(1);
  EXPECT_EQ(Heard("inner.1"), 1);
  EXPECT_EQ(Heard("outer.resumed"), 1);
}

TEST_F(RoutineTest, RoutineStopsWithItsHost) {
  struct Case {
    const char* name;
    std::function<void(LifecycleProbe*, engine::RoutineId)> stop;
  };
  const Case cases[] = {
      {"component destroyed", [](LifecycleProbe* h, engine::RoutineId) { engine::DestroyImmediate(h); }},
      {"object destroyed", [](LifecycleProbe* h, engine::RoutineId) { engine::DestroyImmediate(h->gameObject()); }},
      {"object deactivated and back",
       [](LifecycleProbe* h, engine::RoutineId) {
         h->gameObject()->SetActive(false);
         h->gameObject()->SetActive(true);
       }},
      {"parent deactivated",
       [](LifecycleProbe* h, engine::RoutineId) { h->transform()->parent()->gameObject()->SetActive(false); }},
      {"StopCoroutine", [](LifecycleProbe* h, engine::RoutineId id) { h->StopCoroutine(id); }},
      {"StopAllCoroutines", [](LifecycleProbe* h, engine::RoutineId) { h->StopAllCoroutines(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    engine::Ref<GameObject> parent(GameObject::Create("parent"));
    engine::Ref<LifecycleProbe> owner(Probe(GameObject::Create("owner", parent->transform()), "owner"));
    const engine::RoutineId id = owner->StartCoroutine(Counter(&log, "r", 5));
    // Brings the routine to "r.1" and its second wait. If the stop below failed, the following
    // frames would write "r.2".
    Frames(1);
    c.stop(owner.get(), id);
    Frames(3);
    // Brings back the host whose parent was switched off, to show that its routine doesn't resume
    // with it. For a parent that is already active this changes nothing.
    if (parent) parent->SetActive(true);
    Frames(3);
    EXPECT_EQ(Heard("r.1"), 1);
    EXPECT_EQ(Heard("r.2"), 0);
    engine::DestroyImmediate(parent.get());
  }
}

TEST_F(RoutineTest, RoutineCanStopItself) {
  const std::function<void(engine::Component*)> acts[] = {
      [](engine::Component* h) { h->StopAllCoroutines(); },
      [](engine::Component* h) {
        // The host is active again before the next frame, so it must be the deactivation itself
        // that ends the routine, not a later look at the active flag.
        h->gameObject()->SetActive(false);
        h->gameObject()->SetActive(true);
      },
  };
  for (const auto& act : acts) {
    bool resumed = false;
    host->StartCoroutine(ActsOnItsHost(host, act, &resumed));
    Frames(4);
    EXPECT_FALSE(resumed);
  }
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  host->gameObject()->SetActive(false);
  // Calling Counter only creates the routine; its body begins in StartCoroutine. A refused start
  // returns id 0 and so leaves no "r.0" in the log.
  EXPECT_EQ(host->StartCoroutine(Counter(&log, "r", 1)), 0u);
  EXPECT_EQ(Heard("r.0"), 0);
  EXPECT_TRUE(engine::Log::Contains("inactive", engine::LogLevel::Warning));
}

TEST_F(RoutineTest, InvokeCallsOnceAfterItsDelay) {
  int calls = 0;
  host->Invoke("fire", [&] { ++calls; }, 0.5f);
  EXPECT_TRUE(host->IsInvoking("fire"));
  EXPECT_FALSE(host->IsInvoking("other"));
  // 29 frames are 0.483 s, just short of the delay. The 31 after them pass it with half a second
  // to spare, enough to reveal a second call.
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(31);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(host->IsInvoking("fire"));
}

TEST_F(RoutineTest, InvokeRepeatingKeepsItsRateUntilCancelled) {
  int calls = 0;
  host->InvokeRepeating("tick", [&] { ++calls; }, 0.1f, 0.2f);
  Frames(60);  // calls at 0.1, 0.3, 0.5, 0.7 and 0.9 s
  EXPECT_EQ(calls, 5);
  host->CancelInvoke("tick");
  EXPECT_FALSE(host->IsInvoking("tick"));
  // Without the cancel, another second would add five calls, at 1.1 to 1.9 s.
  Frames(60);
  EXPECT_EQ(calls, 5);
}

TEST_F(RoutineTest, DelayedCallsStopWithCancelPauseAndDestroy) {
  struct Case {
    const char* name;
    std::function<void(LifecycleProbe*)> act;
  };
  const Case cases[] = {
      {"cancel all", [](LifecycleProbe* h) { h->CancelInvoke(); }},
      {"paused", [](LifecycleProbe*) { engine::Time::SetTimeScale(0); }},
      {"destroyed", [](LifecycleProbe* h) { engine::DestroyImmediate(h); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This also destroys the host made in SetUp, which is why each case makes an owner of its own.
    engine::World::Get().Reset();
    engine::Time::Reset();
    LifecycleProbe* owner = Probe(GameObject::Create("owner"), "owner");
    int calls = 0;
    owner->Invoke("a", [&] { ++calls; }, 0.1f);
    owner->InvokeRepeating("b", [&] { ++calls; }, 0.1f, 0.1f);
    c.act(owner);
    // Half a second is well past both 0.1 s delays, so any surviving call would have been counted.
    Frames(30);
    EXPECT_EQ(calls, 0);
  }
}

}  // namespace
