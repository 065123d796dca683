/*
 * Pins down when destroyed objects, their components and the handles to them go away. Destroy
 * waits for the end of the frame or for a delay, while DestroyImmediate acts within the call.
 * Probes record their lifecycle calls in the fixture's log as entries such as "p.OnDestroy", which
 * the tests count or compare in order. A Ref that turns false shows that its target is gone
 * without reading it. The later tests destroy or add things from inside hooks, where the engine is
 * still walking the same objects.
 */
#include <gmock/gmock.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

namespace {

using DestroyTest = EngineFixture;

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrame) {
  GameObject* ship = GameObject::Create("ship");
  Probe(ship, "a", {{"Update", [](LifecycleProbe& self) { engine::Destroy(self.gameObject()); }}});
  Ref<GameObject> handle(ship);
  // One frame covers it all: Update asks for the destroy, LateUpdate still runs, and OnDestroy
  // follows before the call returns.
  engine::GameLoop::Frame(1 / 60.f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(Heard("a.LateUpdate"), 1) << "the object lives until the frame ends";
  EXPECT_EQ(Heard("a.OnDestroy"), 1);
}

TEST_F(DestroyTest, DestroyWithADelayUsesGameTime) {
  Ref<GameObject> handle(GameObject::Create("ship"));
  engine::Destroy(handle.get(), 0.5f);
  // With frames of 1/60 s, 29 frames make about 0.483 s and 31 about 0.517 s, so the 0.5 s delay
  // ends between the two checks with room for rounding.
  Frames(29);
  EXPECT_TRUE(handle);
  Frames(2);
  EXPECT_FALSE(handle);
}

TEST_F(DestroyTest, DestroyImmediateEmptiesEveryHandleAtOnce) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  Probe(parent, "p");
  Ref<LifecycleProbe> probe(Probe(child, "c"));
  Ref<engine::Component> asComponent = probe;
  Ref<engine::Transform> childTransform(child->transform());
  Ref<GameObject> childHandle(child);
  // Drops the calls logged during setup, so the exact lists below hold only what the destroy
  // caused.
  log.clear();

  engine::DestroyImmediate(parent);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(asComponent);
  EXPECT_FALSE(childTransform);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(parent->scene()->rootCount(), 0);
  // The whole tree is disabled before the first OnDestroy, and the parent comes before the child
  // in both rounds.
  EXPECT_THAT(log, ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
  Frames(1);
  // A further frame must not repeat a hook for objects already destroyed.
  EXPECT_THAT(log, ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
}

TEST_F(DestroyTest, DestroyingParentLaterAlsoEmptiesChildren) {
  GameObject* parent = GameObject::Create("parent");
  // Two levels down, to show that the destroy reaches the whole subtree and not just direct
  // children.
  Ref<GameObject> grandchild(GameObject::Create("grandchild", GameObject::Create("child", parent->transform())->transform()));
  engine::Destroy(parent);
  EXPECT_TRUE(grandchild);
  Frames(1);
  EXPECT_FALSE(grandchild);
}

TEST_F(DestroyTest, RefOfDerivedConvertsToRefOfBase) {
  Ref<LifecycleProbe> probe(Probe(GameObject::Create("ship"), "a"));
  Ref<engine::Component> component = probe;
  Ref<engine::Object> object = component;
  EXPECT_EQ(component.get(), probe.get());
  EXPECT_EQ(object.get(), probe.get());
  // Destroying through one handle's pointer must empty the converted handles as well.
  engine::DestroyImmediate(probe.get());
  EXPECT_FALSE(object);
  EXPECT_FALSE(Ref<engine::Component>(probe)) << "converting an empty handle stays empty";
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
  GameObject* ship = GameObject::Create("ship");
  LifecycleProbe* probe = Probe(ship, "a");
  engine::DestroyImmediate(probe);
  EXPECT_EQ(ship->GetComponent<LifecycleProbe>(), nullptr);
  EXPECT_TRUE(ship->IsAlive());
  // A transform cannot be removed from its object: the request logs an error and leaves it alive.
  engine::DestroyImmediate(ship->transform());
  EXPECT_TRUE(ship->transform()->IsAlive());
  EXPECT_TRUE(engine::Log::Contains("transform", engine::LogLevel::Error));
}

// The singleton pattern: a second instance removes its own object from inside Awake.
TEST_F(DestroyTest, ObjectDestroyingItselfInAwakeNeverStarts) {
  struct Case {
    const char* name;
    void (*destroy)(engine::Object*);
  };
  // Both ways are tried because they differ in timing: one leaves the object until the frame ends,
  // the other destroys it while its Awake is still running. Start must not follow in either case.
  const Case cases[] = {
      {"Destroy", [](engine::Object* o) { engine::Destroy(o); }},
      {"DestroyImmediate", engine::DestroyImmediate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    const LifecycleProbe::Actions duplicate = {{"Awake", [&c](LifecycleProbe& self) {
                                                  c.destroy(self.gameObject());
                                                  EXPECT_EQ(self.name(), "copy");  // still readable
                                                }}};
    // Held by a Ref, since the object destroys itself from its own probe and a raw pointer could
    // not be tested afterwards.
    Ref<GameObject> early(GameObject::Create("copy"));
    Probe(early.get(), "early", duplicate);
    // One more made inside a Start, whose Start would run in the same frame.
    Probe(GameObject::Create("maker"), "maker",
          {{"Start", [&](LifecycleProbe&) { Probe(GameObject::Create("copy"), "late", duplicate); }}});
    // A second frame gives a Start or Update that was merely postponed the chance to show up in
    // the counts.
    Frames(2);
    EXPECT_FALSE(early);
    EXPECT_EQ(Heard("early.Start"), 0);
    EXPECT_EQ(Heard("late.Start"), 0);
    EXPECT_EQ(Heard("early.Update") + Heard("late.Update"), 0);
    EXPECT_EQ(GameObject::Find("copy"), nullptr);
    // Removes the maker object too, so the next case begins with an empty world.
    engine::World::Get().Reset();
  }
}

TEST_F(DestroyTest, DestroyingOthersDuringUpdateSkipsTheirUpdate) {
  GameObject* second = GameObject::Create("second");
  GameObject* third = GameObject::Create("third");
  // This probe is attached before "b" and "c", though its object is created last. The test relies
  // on its Update running first: "b" is then destroyed before its turn, while "c" still gets its
  // Update.
  Probe(GameObject::Create("first"), "a", {{"Update", [=](LifecycleProbe& self) {
                                              self.actions.clear();
                                              engine::DestroyImmediate(second);
                                              engine::Destroy(third);
                                              engine::DestroyImmediate(self.gameObject());
                                            }}});
  Probe(second, "b");
  Probe(third, "c");
  Frames(2);
  EXPECT_EQ(Heard("a.Update"), 1);
  EXPECT_EQ(Heard("b.Update"), 0);
  EXPECT_EQ(Heard("c.Update"), 1) << "a deferred destroy lets the frame finish";
  // Objects destroyed immediately during Update must also be left out of the LateUpdate pass of
  // that frame.
  EXPECT_EQ(Heard("a.LateUpdate") + Heard("b.LateUpdate"), 0);
  EXPECT_EQ(engine::World::Get().activeScene()->rootCount(), 0);
}

// Hooks that change the tree being destroyed must not upset the destroy.
TEST_F(DestroyTest, HooksMayChangeTheTreeBeingDestroyed) {
  struct Case {
    const char* hook;
    std::function<void(LifecycleProbe&)> action;
  };
  // The hooks in turn destroy the last component of the object, destroy its child, add a component
  // and add a child, each while the outer destroy is under way.
  const Case cases[] = {
      {"OnDisable", [](LifecycleProbe& self) { engine::DestroyImmediate(self.gameObject()->components().back().get()); }},
      {"OnDisable", [](LifecycleProbe& self) { engine::DestroyImmediate(self.transform()->GetChild(0)->gameObject()); }},
      {"OnDestroy", [](LifecycleProbe& self) { self.gameObject()->AddComponent<engine::Component>(); }},
      {"OnDestroy", [](LifecycleProbe& self) { GameObject::Create("late child", self.transform()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    log.clear();
    GameObject* ship = GameObject::Create("ship");
    Probe(ship, "a", {{c.hook, c.action}});
    Probe(ship, "b");
    Ref<GameObject> child(GameObject::Create("child", ship->transform()));
    Probe(child.get(), "c");
    engine::DestroyImmediate(ship);
    EXPECT_FALSE(child);
    // Exactly one call each: in the first case the hook of "a" already destroys "b", and the outer
    // destroy must not do so again.
    for (const char* label : {"a", "b"}) EXPECT_EQ(Heard(std::string(label) + ".OnDestroy"), 1) << label;
    // Runs on past the destroy, so anything left half removed is met by a normal frame.
    Frames(1);
  }
}

}  // namespace
