/*
 * Pins down the order of component hooks as objects are created, switched on and off, updated and
 * destroyed, and the number of fixed steps a frame runs. Probes append "label.Hook" to the
 * fixture's log, and actions given to a probe change the world from inside a hook. The tests drive
 * frames of 1/60 s and compare the log with an exact sequence, often clearing it first so that
 * only the step under test is left.
 */
#include <gmock/gmock.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The Heard declared here hides the inherited one that counts a given line, so these tests compare
// sequences instead.
class LifecycleTest : public EngineFixture {
 protected:
  // The log without the per-frame LateUpdate lines, which most tests don't care about.
  std::vector<std::string> Heard() const {
    std::vector<std::string> out;
    for (auto& line : log)
      if (!line.ends_with(".LateUpdate")) out.push_back(line);
    return out;
  }
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
  Probe(GameObject::Create("ship"), "a");
  EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable"));
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsActiveInTheHierarchy) {
  struct Case {
    const char* name;
    std::function<GameObject*(GameObject* parent, GameObject* child)> inactive;
  };
  const Case cases[] = {
      {"object itself", [](GameObject*, GameObject* child) { return child; }},
      {"its parent", [](GameObject* parent, GameObject*) { return parent; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* off = c.inactive(parent, child);
    off->SetActive(false);
    Probe(child, "a");
    Frames(2);
    EXPECT_THAT(log, IsEmpty());
    off->SetActive(true);
    // Switching the object on runs both hooks at once, before any frame; Start still waits for the
    // next frame.
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable"));
    Frames(1);
    EXPECT_THAT(Heard(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update"));
    // Takes the child and its probe along, so that this case's probe can't write Update lines into
    // the next one. The hooks this sets off are wiped by the clear at the top of the loop.
    engine::DestroyImmediate(parent);
  }
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
  Probe(GameObject::Create("ship"), "a");
  Frames(2);
  EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                               "a.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
  Probe(GameObject::Create("maker"), "a", {{"Update", [this](LifecycleProbe& self) {
                                             // Limits the action to one run, or the second frame
                                             // would make another "b". The probe runs a copy of
                                             // the action, so erasing the stored one from inside
                                             // it is allowed.
                                             self.actions.erase("Update");
                                             Probe(GameObject::Create("made"), "b");
                                           }}});
  Frames(1);
  EXPECT_THAT(Heard(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable"));
  log.clear();
  Frames(1);
  // b.Start comes ahead of a.Update although "a" is older: waiting Starts run before the frame's
  // first Update.
  EXPECT_THAT(Heard(), ElementsAre("b.Start", "a.Update", "b.Update"));
}

TEST_F(LifecycleTest, ComponentMadeDuringStartStartsTheSameFrame) {
  // "b" appears while Starts are still being run and joins that same round, so b.Start precedes
  // a.Update.
  Probe(GameObject::Create("maker"), "a",
        {{"Start", [this](LifecycleProbe&) { Probe(GameObject::Create("made"), "b"); }}});
  Frames(1);
  EXPECT_THAT(Heard(),
              ElementsAre("a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update"));
}

TEST_F(LifecycleTest, SetActiveDisablesAndEnablesTheWholeActiveSubtree) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  GameObject* sleeper = GameObject::Create("sleeper", child->transform());
  // Switched off by itself, so its probe never wakes and must stay silent when the parent is
  // toggled.
  sleeper->SetActive(false);
  Probe(parent, "p");
  Probe(child, "c");
  Probe(sleeper, "s");
  log.clear();

  parent->SetActive(false);
  EXPECT_THAT(log, ElementsAre("p.OnDisable", "c.OnDisable"));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child keeps its own flag while the parent is off, which is how it can come back with the
  // parent.
  EXPECT_TRUE(child->activeSelf());
  log.clear();
  parent->SetActive(true);
  EXPECT_THAT(log, ElementsAre("p.OnEnable", "c.OnEnable"));
  log.clear();
  parent->SetActive(true);  // no change, no hooks
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(LifecycleTest, DeactivationInsideAnotherAwakeKeepsLaterComponentsAsleep) {
  GameObject* ship = GameObject::Create("ship");
  ship->SetActive(false);
  // The action switches the ship off again in the middle of SetActive(true). So "a" gets no
  // OnEnable, and "b", next in line, doesn't even get Awake.
  Probe(ship, "a", {{"Awake", [](LifecycleProbe& self) { self.gameObject()->SetActive(false); }}});
  Probe(ship, "b");
  ship->SetActive(true);
  EXPECT_THAT(log, ElementsAre("a.Awake"));
}

TEST_F(LifecycleTest, SetEnabledCallsOnDisableAndOnEnableAndHoldsBackStart) {
  LifecycleProbe* probe = Probe(GameObject::Create("ship"), "a");
  // Awake and OnEnable have already run here, but no frame has. Start therefore stays pending
  // through the disabled frame and runs in the first frame after enabling.
  probe->SetEnabled(false);
  Frames(1);
  EXPECT_THAT(Heard(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
  log.clear();
  probe->SetEnabled(true);
  Frames(1);
  EXPECT_THAT(Heard(), ElementsAre("a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(LifecycleTest, OnDestroyIsHeardOnlyByAwokenComponents) {
  for (bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "never active");
    log.clear();
    GameObject* ship = GameObject::Create("ship");
    // Set before the probe is added, so in the second round the probe never gets Awake. In the
    // first round no frame runs, so OnDestroy doesn't depend on Start having run.
    ship->SetActive(active);
    Probe(ship, "a");
    log.clear();
    engine::DestroyImmediate(ship);
    if (active)
      EXPECT_THAT(log, ElementsAre("a.OnDisable", "a.OnDestroy"));
    else
      EXPECT_THAT(log, IsEmpty());
  }
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    int steps;
  };
  // 0.02 s steps against 1/60 s frames: five steps every six frames.
  const Case cases[] = {{1, 6, 5}, {1, 60, 50}, {0, 60, 0}, {2, 60, 100}, {0.5f, 60, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", " << c.frames << " frames");
    // The expected counts are measured from time zero, so each case begins there.
    engine::World::Get().Reset();
    engine::Time::Reset();
    engine::Time::SetTimeScale(c.timeScale);
    LifecycleProbe* probe = Probe(GameObject::Create("ship"), "a");
    Frames(c.frames);
    EXPECT_EQ(probe->fixedSteps, c.steps);
  }
}

TEST_F(LifecycleTest, FixedStepsDropWhatTheyCannotCatchUp) {
  LifecycleProbe* probe = Probe(GameObject::Create("ship"), "a");
  // A frame now covers 100 / 60 = 1.67 s, or about 83 steps, far over the limit of 20; three
  // frames give 60.
  engine::Time::SetTimeScale(100);
  Frames(3);
  EXPECT_EQ(probe->fixedSteps, 60) << "at most 20 steps a frame";
  engine::Time::SetTimeScale(1);
  probe->fixedSteps = 0;
  // About 190 steps were left undone. Had they been carried over, these six frames would run 20
  // each, 120 in all, instead of 5.
  Frames(6);
  EXPECT_EQ(probe->fixedSteps, 5) << "back to normal, not still catching up";
}

}  // namespace
