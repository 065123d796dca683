/*
 * Casts rays and overlap spheres into small scenes laid out so that the distances can be worked
 * out by hand: the distance to a box's centre less half its depth. The boxes have no body and stay
 * put unless a test moves them. Queries pick up changes to transforms, scale and enabled state
 * without a physics step in between, and several tests depend on that.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/core/LayerMask.h"

using engine::LayerMask;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class QueryTest : public PhysicsFixture {};

TEST_F(QueryTest, RaycastHitsOnlyMaskedLayersAndReportsDistance) {
  auto* coast = Box("Coast", Vector3(0, 0, 10), Vector3(4, 4, 1), "Map");
  auto* tug = Box("Tug", Vector3(0, 0, 5), Vector3(4, 4, 1), "Bot");
  Box("Fog", Vector3(0, 0, 2), Vector3(4, 4, 1))->SetIsTrigger(true);  // queries ignore triggers
  struct Case {
    int mask;
    float maxDistance;
    engine::Collider* expected;
    float distance;
  };
  // The near faces are at 9.5 for the coast and 4.5 for the tug. The "Map" mask looks straight
  // through the tug, and a limit of 9 stops short of the coast.
  for (const Case& c : {Case{LayerMask::GetMask("Map"), 300, coast, 9.5f},
                        Case{Physics::kAllLayers, 300, tug, 4.5f},
                        Case{LayerMask::GetMask("Map"), 9, nullptr, 0},
                        Case{LayerMask::GetMask("Boat"), 300, nullptr, 0}}) {
    RaycastHit hit;
    // The direction has length 2, yet limit and distance still count in metres, so its length must
    // not scale the result.
    const bool found = Physics::Raycast(Vector3(0), Vector3(0, 0, 2), c.maxDistance, c.mask, hit);
    ASSERT_EQ(found, c.expected != nullptr) << c.mask << " " << c.maxDistance;
    if (!found) continue;
    EXPECT_EQ(hit.collider, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.point, Vector3(0, 0, c.distance)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, Vector3(0, 0, -1)), 0, 1e-4f);
  }
  // Hits come back nearest first, and the trigger is left out here too.
  const auto all = Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1), 300, Physics::kAllLayers);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, tug);
  EXPECT_EQ(all[1].collider, coast);
}

TEST_F(QueryTest, RaycastSeesCollidersMovedOrCreatedSinceTheLastStep) {
  auto* rock = Box("Rock", Vector3(0, 0, 10), Vector3(1), "Map");
  Steps(1);
  // Moved with no step after it: the old place must be empty at once and the new one filled, with
  // its near face at 20 - 0.5 = 19.5.
  rock->transform()->SetPosition(Vector3(20, 0, 0));
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100, Physics::kAllLayers, hit));
  EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), 100, Physics::kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
  rock->transform()->SetLocalScale(Vector3(4));
  ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), 100, Physics::kAllLayers, hit));
  // At four times the size, half the box is 2, so the face moves to 20 - 2 = 18.
  EXPECT_NEAR(hit.distance, 18, 1e-3f);
}

TEST_F(QueryTest, OverlapSphereFindsCollidersOfTheMask) {
  auto* ship = Object("Ship", Vector3(0), "Boat")->AddComponent<engine::SphereCollider>();
  auto* crate = Box("Crate", Vector3(5, 0, 0), Vector3(1));
  Steps(1);
  // The ship's sphere has its default radius of 0.5 and lies 2 away: 1.6 + 0.5 reaches it, 1.4 +
  // 0.5 does not.
  EXPECT_THAT(Physics::OverlapSphere(Vector3(2, 0, 0), 1.6f, LayerMask::GetMask("Boat")), ElementsAre(ship));
  EXPECT_THAT(Physics::OverlapSphere(Vector3(2, 0, 0), 1.4f, LayerMask::GetMask("Boat")), ElementsAre());
  EXPECT_THAT(Physics::OverlapSphere(Vector3(2, 0, 0), 3, LayerMask::GetMask("Boat")), ElementsAre(ship));
  // With no mask given, both layers are searched. The crate's near face at x = 4.5 is 2.5 away,
  // within the radius of 3.
  EXPECT_THAT(Physics::OverlapSphere(Vector3(2, 0, 0), 3), UnorderedElementsAre(ship, crate));
  ship->SetEnabled(false);
  EXPECT_THAT(Physics::OverlapSphere(Vector3(2, 0, 0), 3), ElementsAre(crate));
}

TEST_F(QueryTest, CollidersBelowABodyMoveWithItAsOneCompound) {
  // The body has no collider of its own; its shape comes wholly from the children added below.
  engine::Rigidbody* body = Body("Barge", Vector3(0), 1, false);
  auto part = [&](const char* name, float x) {
    engine::GameObject* o = engine::GameObject::Create(name, body->transform());
    o->transform()->SetLocalPosition(Vector3(x, 0, 0));
    return o->AddComponent<engine::BoxCollider>();
  };
  auto* bow = part("Bow", 2);
  auto* stern = part("Stern", -2);
  body->SetVelocity(Vector3(0, 0, 5));
  Steps(10);  // one metre along z
  RaycastHit hit;
  for (auto* expected : {bow, stern}) {
    // The body only moves along z and does not turn, so a part's local x is also its world x.
    const float x = expected->transform()->localPosition().x;
    ASSERT_TRUE(Physics::Raycast(Vector3(x, 5, 1), Vector3(0, -1, 0), 10, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, expected);
    // The hit names the part as the collider but the parent as the body.
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  }
  // The parts cover x from -2.5 to -1.5 and from 1.5 to 2.5, so nothing lies under x = 0.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 1), Vector3(0, -1, 0), 10, Physics::kAllLayers, hit))
      << "the gap between the two parts";
  // A part can be moved within the body.
  bow->transform()->SetLocalPosition(Vector3(0, 0, 0));
  // The bow now fills the middle, and the ray finds it there without a step.
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 1), Vector3(0, -1, 0), 10, Physics::kAllLayers, hit));
}

}  // namespace
