/*
 * Checks Transform's rotations, world and local values, parenting, sibling order and path lookup.
 * Tests build small hierarchies with GameObject::Create and compare vectors by distance, since
 * results pass through floating point rotation and scale. Many expected values rest on the axis
 * convention that the first test fixes: +90 about Y turns Forward to Right. Parenting tests also
 * watch the scene's root count and the lifecycle log, because moving an object changes both.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using testing::ElementsAre;

namespace {

constexpr float kEps = 1e-4f;

// Compares the length of the difference, so the tolerance covers all components together and not
// each one alone.
MATCHER_P(Near, expected, "") {
  return glm::length(arg - expected) < kEps;
}

// Same rotation: q and -q are the same turn.
bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
  // For unit quaternions the dot product is the cosine of half the angle between them. This limit
  // therefore lets through a difference of about half a degree.
  return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

// Lists the direct children in sibling order, which is what the reordering test compares.
std::vector<std::string> Names(const Transform* parent) {
  std::vector<std::string> out;
  for (int i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i)->gameObject()->name());
  return out;
}

class TransformTest : public EngineFixture {
 protected:
  // A parent at (10, 0, 0), turned +90 about Y, scaled 2.
  Transform* TurnedParent() {
    Transform* t = GameObject::Create("parent")->transform();
    t->SetLocalPosition({10, 0, 0});
    t->SetLocalEulerAngles({0, 90, 0});
    t->SetLocalScale(Vector3(2));
    return t;
  }
};

TEST_F(TransformTest, EulerAnglesTurnTheGameAxesInZThenXThenYOrder) {
  struct Case {
    Vector3 euler, axis, expected;
  };
  // The two-angle cases fail if the order changes. For {90, 90, 0}, X first pitches Forward to
  // -Up, and Y then leaves it there; with Y first, Forward would become Right and X would leave it
  // at Right.
  const Case cases[] = {
      {{0, 90, 0}, engine::Axis::Forward, engine::Axis::Right},   // yaw to starboard
      {{90, 0, 0}, engine::Axis::Forward, -engine::Axis::Up},     // pitch down
      {{0, 0, 90}, engine::Axis::Right, engine::Axis::Up},        // roll
      {{90, 90, 0}, engine::Axis::Forward, -engine::Axis::Up},    // X before Y
      {{90, 0, 90}, engine::Axis::Right, engine::Axis::Forward},  // Z before X
      {{0, 90, 90}, engine::Axis::Right, engine::Axis::Up},       // Z before Y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    EXPECT_THAT(engine::EulerToQuaternion(c.euler) * c.axis, Near(c.expected));
  }
  Transform* t = GameObject::Create("ship")->transform();
  t->SetLocalEulerAngles({0, 90, 0});
  EXPECT_THAT(t->forward(), Near(engine::Axis::Right));
  EXPECT_THAT(t->right(), Near(-engine::Axis::Forward));
}

TEST_F(TransformTest, QuaternionToEulerUndoesEulerToQuaternion) {
  // All pitches here are within 89 degrees of level (359 counts as -1), so each rotation has one
  // set of angles to return to.
  const Vector3 angles[] = {{0, 0, 0},    {30, 0, 0},     {0, 45, 0},     {0, 0, 60},    {10, 20, 30},
                            {-40, 100, -70}, {80, -170, 45}, {359, 1, 181}, {-89, 10, 10}, {45, 270, 300}};
  for (const Vector3& e : angles) {
    SCOPED_TRACE(testing::Message() << "euler " << e.x << "," << e.y << "," << e.z);
    const Vector3 back = engine::QuaternionToEuler(engine::EulerToQuaternion(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0);
      EXPECT_LT(back[i], 360);
      // Angles come back in the range 0 up to but not including 360, so -40 returns as 320;
      // DeltaAngle treats the two as equal.
      EXPECT_NEAR(engine::Mathf::DeltaAngle(e[i], back[i]), 0, 1e-2f) << "axis " << i;
    }
  }
  // At +-90 pitch only the turn itself is defined; yaw and roll share an axis.
  const Vector3 gimbal[] = {{90, 0, 0}, {90, 30, 0}, {-90, 0, 20}, {90, 45, 45}, {-90, 200, -60}};
  for (const Vector3& e : gimbal) {
    SCOPED_TRACE(testing::Message() << "gimbal " << e.x << "," << e.y << "," << e.z);
    const Vector3 back = engine::QuaternionToEuler(engine::EulerToQuaternion(e));
    EXPECT_NEAR(engine::Mathf::DeltaAngle(e.x, back.x), 0, 1e-2f);
    // Yaw and roll may come back split differently, so the rebuilt rotation is compared and not
    // the three angles.
    EXPECT_TRUE(SameRotation(engine::EulerToQuaternion(back), engine::EulerToQuaternion(e)));
  }
}

TEST_F(TransformTest, WorldValuesComposeParentPositionRotationAndScale) {
  Transform* parent = TurnedParent();
  Transform* child = GameObject::Create("child", parent)->transform();
  child->SetLocalPosition({0, 0, 1});
  child->SetLocalEulerAngles({0, 90, 0});
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's (10,
  // 0, 0).
  EXPECT_THAT(child->position(), Near(Vector3(12, 0, 0)));
  // The two yaws of 90 add up to 180, which points the child backwards.
  EXPECT_THAT(child->forward(), Near(-engine::Axis::Forward));
  EXPECT_THAT(child->lossyScale(), Near(Vector3(2)));
  EXPECT_NEAR(child->eulerAngles().y, 180, kEps);

  child->SetPosition({10, 4, -2});
  // Setting a world position runs the parent's steps in reverse: minus (10, 0, 0) leaves (0, 4,
  // -2), turning back gives (2, 4, 0), and halving gives (1, 2, 0).
  EXPECT_THAT(child->localPosition(), Near(Vector3(1, 2, 0)));
  EXPECT_THAT(child->position(), Near(Vector3(10, 4, -2)));
  EXPECT_THAT(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), Near(Vector3(1, 2, 3)));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
  for (bool stays : {true, false}) {
    SCOPED_TRACE(stays ? "world position stays" : "local values stay");
    // Both passes count scene roots, so the objects of the first pass must be gone before the
    // second.
    engine::World::Get().Reset();
    Transform* parent = TurnedParent();
    Transform* child = GameObject::Create("child")->transform();
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalEulerAngles({0, 30, 0});
    child->SetParent(parent, stays);
    EXPECT_EQ(child->parent(), parent);
    // The child has left the scene's root list, so only the parent is counted.
    EXPECT_EQ(parent->gameObject()->scene()->rootCount(), 1);
    if (stays) {
      EXPECT_THAT(child->position(), Near(Vector3(1, 2, 3)));
      EXPECT_NEAR(child->eulerAngles().y, 30, kEps);
      // The parent is scaled by 2, so keeping the world scale at 1 means the child's local scale
      // was halved.
      EXPECT_THAT(child->lossyScale(), Near(Vector3(1)));
    } else {
      EXPECT_THAT(child->localPosition(), Near(Vector3(1, 2, 3)));
      // With local values kept, the child jumps in the world: (1, 2, 3) becomes (2, 4, 6), then
      // (6, 4, -2) after the turn, then (16, 4, -2).
      EXPECT_THAT(child->position(), Near(parent->TransformPoint({1, 2, 3})));
      EXPECT_NEAR(child->localEulerAngles().y, 30, kEps);
    }
    const Vector3 world = child->position();
    // Called without the second argument, SetParent keeps the world position, whichever way the
    // child was attached.
    child->SetParent(nullptr);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_THAT(child->position(), Near(world));
    EXPECT_EQ(parent->gameObject()->scene()->rootCount(), 2);
  }
}

TEST_F(TransformTest, SetParentUnderAMirroredParentKeepsTheWorldScale) {
  Transform* parent = GameObject::Create("mirror")->transform();
  parent->SetLocalScale({-2, 1, 0});
  Transform* child = GameObject::Create("child")->transform();
  child->SetLocalScale({3, 3, 3});
  child->SetParent(parent);
  // The local scale is the world scale divided by the parent's: 3 / -2 is -1.5 and 3 / 1 is 3. The
  // zero axis can't be divided, so it keeps its 3, and its world scale is 0 whatever the local
  // value.
  EXPECT_THAT(child->localScale(), Near(Vector3(-1.5f, 3, 3)));
  EXPECT_THAT(child->lossyScale(), Near(Vector3(3, 3, 0)));
}

TEST_F(TransformTest, SetParentRefusesCycles) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b", a)->transform();
  // b is already a child of a, so this would close a loop; the call must leave both links as they
  // were.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST_F(TransformTest, SetParentUnderAnInactiveParentDisables) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* ship = GameObject::Create("ship");
  Probe(ship, "a");
  ship->transform()->SetParent(off->transform());
  ship->transform()->SetParent(nullptr);
  // Moving under an inactive parent disables the probe without any SetActive call on the ship.
  // Coming back enables it again, but Awake does not run a second time.
  EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"));
}

TEST_F(TransformTest, SiblingIndexReordersChildren) {
  Transform* parent = GameObject::Create("parent")->transform();
  for (const char* name : {"a", "b", "c"}) GameObject::Create(name, parent);
  Transform* c = parent->Find("c");
  c->SetAsFirstSibling();
  EXPECT_THAT(Names(parent), ElementsAre("c", "a", "b"));
  parent->Find("a")->SetAsLastSibling();
  EXPECT_THAT(Names(parent), ElementsAre("c", "b", "a"));
  // An index past the end is clamped to the last place, so b moves behind a.
  parent->Find("b")->SetSiblingIndex(99);
  EXPECT_THAT(Names(parent), ElementsAre("c", "a", "b"));
  EXPECT_EQ(c->GetSiblingIndex(), 0);
  EXPECT_EQ(parent->GetSiblingIndex(), 0) << "roots are siblings in their scene";
}

TEST_F(TransformTest, FindFollowsPathsOfChildNames) {
  Transform* ship = GameObject::Create("ship")->transform();
  Transform* deck = GameObject::Create("deck", ship)->transform();
  Transform* mast = GameObject::Create("mast", deck)->transform();
  EXPECT_EQ(ship->Find("deck/mast"), mast);
  EXPECT_EQ(ship->Find("deck"), deck);
  EXPECT_EQ(ship->Find("mast"), nullptr) << "only direct children by name";
  EXPECT_EQ(ship->Find("deck/sail"), nullptr);
  // An empty path segment is not skipped; it matches no child, so the lookup fails.
  EXPECT_EQ(ship->Find("deck//mast"), nullptr);
  EXPECT_EQ(mast->root(), ship);
  EXPECT_TRUE(mast->IsChildOf(ship));
  EXPECT_FALSE(ship->IsChildOf(mast));
}

}  // namespace
