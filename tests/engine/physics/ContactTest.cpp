/*
 * Glides a ship into a pier or a trigger volume and checks which contact callbacks fire, how
 * often, in what order and on which side. The probes attached by Listen write each callback as a
 * line in the fixture's log, which the tests compare whole or count with Heard. Steps runs physics
 * alone, so tests that need end-of-frame work also call Frames. At 3 m/s and 0.02 s a step the
 * ship covers 0.06 m per step, and the step counts are chosen from that.
 */
#include <gmock/gmock.h>

#include <functional>

#include "PhysicsFixture.h"

using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using testing::ElementsAre;

namespace {

class ContactTest : public PhysicsFixture {
 protected:
  // A ship gliding along +z at 3 m/s toward whatever the test puts ahead of it.
  Rigidbody* Ship(const char* layer = "Boat") {
    Rigidbody* ship = Body("Ship", Vector3(0), 1, true, layer);
    ship->SetVelocity(Vector3(0, 0, 3));
    Listen(ship->gameObject(), "ship");
    return ship;
  }
  // A berth-like trigger volume at z = 2 that only ships reach.
  Collider* Berth() {
    // Spans z = 1.5 to 2.5. The ship's unit box reaches 0.5 ahead of its centre, so it enters
    // after 1 m, about 17 steps, and is out again once its centre passes z = 3.
    engine::BoxCollider* berth = Box("Berth", Vector3(0, 0, 2), Vector3(2, 2, 1), "Parking");
    berth->SetIsTrigger(true);
    Listen(berth->gameObject(), "berth");
    return berth;
  }
};

TEST_F(ContactTest, CollisionEnterOnceWithTheApproachSpeed) {
  Rigidbody* ship = Ship();
  Listen(Box("Pier", Vector3(0, 0, 2), Vector3(4, 4, 1), "Bot")->gameObject(), "pier");
  for (int i = 0; i < 60; ++i) {
    // Contact begins near step 17; the push keeps it alive to the end, and a lasting contact must
    // not report Enter again.
    if (i >= 30) ship->AddForce(Vector3(0, 0, 5));  // once there, keep pressing against the pier
    Steps(1);
  }
  EXPECT_THAT(log, ElementsAre("ship:Collision:Pier", "pier:Collision:Ship"));
  const engine::Collision& hit = ship->GetComponent<ContactProbe>()->lastCollision;
  // This is the speed before the impact, not what is left after the pier has stopped the ship.
  EXPECT_NEAR(glm::distance(hit.relativeVelocity, Vector3(0, 0, 3)), 0, 1e-4f);
  // The pier is a bare collider, so there is no body to report.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.gameObject->layer(), Layer("Bot"));
  ASSERT_FALSE(hit.contacts.empty());
  // The pier's near face: its centre at 2 less half its depth of 1.
  EXPECT_NEAR(hit.contacts[0].point.z, 1.5f, 0.1f);
  EXPECT_NEAR(glm::distance(hit.contacts[0].normal, Vector3(0, 0, -1)), 0, 1e-3f) << "points back at the ship";
  EXPECT_LT(ship->transform()->position().z, 1.1f) << "the pier stops the ship";
}

TEST_F(ContactTest, ContactStartsAgainAfterTheBodiesPart) {
  Rigidbody* ship = Ship();
  Box("Pier", Vector3(0, 0, 2), Vector3(4, 4, 1), "Bot");
  Steps(20);
  // Backs off for as long as it approached, which breaks the contact, so that the next approach
  // counts as a new one.
  ship->SetVelocity(Vector3(0, 0, -3));
  Steps(20);
  ship->SetVelocity(Vector3(0, 0, 3));
  Steps(30);
  EXPECT_EQ(Heard("ship:Collision:Pier"), 2);
}

TEST_F(ContactTest, IgnoredLayersPassThroughEachOther) {
  engine::Physics::IgnoreLayerCollision(Layer("Boat"), Layer("Bot"));
  Rigidbody* ship = Ship();
  Box("Pier", Vector3(0, 0, 2), Vector3(4, 4, 1), "Bot");
  Steps(50);
  EXPECT_THAT(log, ElementsAre());
  // Fifty steps of 0.06 m with nothing in the way.
  EXPECT_NEAR(ship->transform()->position().z, 3, 1e-3f);
}

TEST_F(ContactTest, TriggerReportsEnterAndExitToBothSides) {
  Ship();
  Berth();
  Steps(100);  // through the volume and out the other side
  // The volume hears of each event before the object that crossed it.
  EXPECT_THAT(log, ElementsAre("berth:Enter:Ship", "ship:Enter:Berth", "berth:Exit:Ship", "ship:Exit:Berth"));
}

TEST_F(ContactTest, TriggerIgnoresLayersItDoesNotMeetAndStaticGeometry) {
  Ship("Bot");
  Berth();
  // Fills x = 0.6 to 1.0, inside the volume but clear of the ship's path, on a layer the volume
  // does meet. Only the lack of a body keeps it silent.
  Box("Quay", Vector3(0.8f, 0, 2), Vector3(0.4f), "Boat");  // static: no body on either side
  Steps(100);
  EXPECT_THAT(log, ElementsAre());
}

// A collider that stops existing inside a volume leaves it then and there, or the
// berth would keep counting a ship that is gone.
TEST_F(ContactTest, TriggerExitWhenTheColliderInsideGoesAway) {
  const std::vector<std::pair<const char*, std::function<void(Rigidbody*)>>> ways = {
      {"destroyed", [](Rigidbody* s) { engine::DestroyImmediate(s->gameObject()); }},
      {"destroyed at frame end", [](Rigidbody* s) { engine::Destroy(s->gameObject()); }},
      {"collider disabled", [](Rigidbody* s) { s->GetComponent<engine::BoxCollider>()->SetEnabled(false); }},
      {"deactivated", [](Rigidbody* s) { s->gameObject()->SetActive(false); }},
      {"moved to a layer the volume ignores", [](Rigidbody* s) { s->gameObject()->SetLayer(Layer("Default")); }},
  };
  for (const auto& [way, action] : ways) {
    // Each round needs an empty world and log, since the names and the counts are the same for all
    // the ways.
    engine::World::Get().Reset();
    log.clear();
    Rigidbody* ship = Ship();
    Berth();
    Steps(25);  // well inside
    // Stopped, the ship cannot drift out by itself, so an Exit can only come from the action.
    ship->SetVelocity(Vector3(0));
    ASSERT_EQ(Heard("berth:Enter:Ship"), 1) << way;
    action(ship);
    // Destroy takes effect at the end of a frame, so physics steps alone would not carry it out.
    Frames(1);
    Steps(1);
    EXPECT_EQ(Heard("berth:Exit:Ship"), 1) << way;
    // More steps show that the Exit is not repeated and the ship is not taken in again.
    Steps(5);
    EXPECT_EQ(Heard("berth:Exit:Ship"), 1) << way;
    EXPECT_EQ(Heard("berth:Enter:Ship"), 1) << way;
  }
}

TEST_F(ContactTest, VolumeThatGoesAwayLetsItsContentsLeave) {
  Rigidbody* ship = Ship();
  Collider* berth = Berth();
  Steps(25);
  ship->SetVelocity(Vector3(0));
  engine::DestroyImmediate(berth->gameObject());
  // Exit arrives during the destruction, before another step, and goes only to the side that
  // survives.
  EXPECT_EQ(Heard("ship:Exit:Berth"), 1);
  EXPECT_EQ(Heard("berth:Exit:Ship"), 0);
}

TEST_F(ContactTest, BodyDestroyedInItsOwnCallbackIsSafe) {
  Rigidbody* ship = Ship();
  // The probe dies inside its own Hear, which runs a copy of onAny so that the function outlives
  // its owner.
  ship->GetComponent<ContactProbe>()->onAny = [](ContactProbe& p) { engine::DestroyImmediate(p.gameObject()); };
  Listen(Box("Pier", Vector3(0, 0, 2), Vector3(4, 4, 1), "Bot")->gameObject(), "pier");
  Berth()->transform()->SetPosition(Vector3(0, 0, 0.5f));  // the ship is inside it at once
  Steps(60);
  Frames(2);
  EXPECT_EQ(GameObject::Find("Ship"), nullptr);
  EXPECT_EQ(Heard("ship:Enter:Berth"), 1);
  // The volume still gets its Exit although the ship vanished while Enter was being reported.
  EXPECT_EQ(Heard("berth:Exit:Ship"), 1);
  EXPECT_EQ(Heard("pier:Collision:Ship"), 0) << "the ship was gone before it reached the pier";
}

}  // namespace
