/*
 * Checks the motion of single bodies against results worked out from the formulas: forces,
 * damping, torque, constraints, teleports and kinematic moves. Bodies come from the fixture
 * without gravity or angular drag, so only what a test applies can move them. Most tests advance
 * with Steps, one 0.02 s tick at a time; the thruster test uses Frames to run the full game loop.
 * Forces act on the next step, while velocity changes can be read back at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

namespace {

class RigidbodyTest : public PhysicsFixture {};

// Pushes its body every physics tick, as the ship's engine does.
class Thruster : public engine::Component {
 public:
  // Needs a Rigidbody on the same object, as the pointer is used unchecked.
  void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce(Vector3(4, 0, 0)); }
};

TEST_F(RigidbodyTest, ForceAppliedInFixedUpdateMovesAsFOverM) {
  Rigidbody* body = Body("Hull", Vector3(0), 2);
  body->gameObject()->AddComponent<Thruster>();
  Frames(60);  // one second: fifty physics steps
  // 4 N on 2 kg gives 2 m/s², so one second ends at 2 m/s.
  EXPECT_NEAR(body->velocity().x, 2, 1e-4f);
  // Semi-implicit Euler: ½at² plus half a step of the final speed.
  EXPECT_NEAR(body->transform()->position().x, 1 + 0.5f * 2 * 0.02f, 1e-3f);
  EXPECT_NEAR(body->transform()->position().y, 0, 1e-6f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStep) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, from 10 N-ish along x on 2 kg
  };
  // The 10 gives 0.1, 0.2, 5 and 10 m/s in turn: Force is divided by mass and scaled by the step,
  // Acceleration only scaled by the step, Impulse only divided by mass, and VelocityChange taken
  // as it is.
  for (const Case& c : {Case{ForceMode::Force, 10 / 2.f * 0.02f}, Case{ForceMode::Acceleration, 10 * 0.02f},
                        Case{ForceMode::Impulse, 10 / 2.f}, Case{ForceMode::VelocityChange, 10}}) {
    Rigidbody* body = Body("Hull", Vector3(0), 2);
    Steps(1);
    body->AddForce(Vector3(10, 0, 0), c.mode);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << int(c.mode);
    // The next body starts at the same spot and would collide with this one if it were still
    // there.
    engine::DestroyImmediate(body->gameObject());
  }
}

TEST_F(RigidbodyTest, DampingDividesVelocityByOnePlusDragTimesStep) {
  Rigidbody* body = Body("Hull", Vector3(0));
  body->SetDrag(0.5f);
  body->SetAngularDrag(2);
  body->SetVelocity(Vector3(0, 0, 10));
  body->SetAngularVelocity(Vector3(0, 1, 0));
  Steps(50);
  // Each step divides the speed by 1 + 0.5 * 0.02 = 1.01, so fifty steps bring 10 m/s down to
  // about 6.08.
  EXPECT_NEAR(body->velocity().z, 10 * std::pow(1 / (1 + 0.5f * 0.02f), 50), 1e-4f);
  EXPECT_NEAR(body->angularVelocity().y, std::pow(1 / (1 + 2 * 0.02f), 50), 1e-4f);
}

TEST_F(RigidbodyTest, ForceAtPositionAddsTheTorqueOfItsLever) {
  Rigidbody* pushed = Body("Pushed", Vector3(0));
  // Placed 50 m away so that the two bodies cannot touch.
  Rigidbody* reference = Body("Reference", Vector3(50, 0, 0));
  Steps(1);
  const Vector3 force(0, 0, 6), lever(1, 0, 0);
  pushed->AddForceAtPosition(force, pushed->worldCenterOfMass() + lever);
  reference->AddForce(force);
  // The same push split into its parts: a force through the centre plus lever x force = (0, -6,
  // 0).
  reference->AddTorque(glm::cross(lever, force));
  Steps(1);
  EXPECT_NEAR(glm::distance(pushed->velocity(), reference->velocity()), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(pushed->angularVelocity(), reference->angularVelocity()), 0, 1e-5f);
  // A push on the starboard side toward the bow turns the body to port (negative yaw).
  EXPECT_LT(pushed->angularVelocity().y, -0.1f);
}

TEST_F(RigidbodyTest, CentreOfMassMovesTheLeverAndStaysPutInTheTransform) {
  Rigidbody* body = Body("Hull", Vector3(0));
  body->SetCenterOfMass(Vector3(1, 0, 0));
  Steps(1);
  // The point is in world space. With the centre of mass at x = 1 the push has no lever, so the
  // body must not turn.
  body->AddForceAtPosition(Vector3(0, 0, 6), Vector3(1, 0, 0));  // right through the centre of mass
  Steps(10);
  EXPECT_NEAR(glm::length(body->angularVelocity()), 0, 1e-5f);
  // The transform keeps the object's origin, not its centre of mass; mixing up the two would show
  // as x = 1.
  EXPECT_NEAR(body->transform()->position().x, 0, 1e-5f);
}

TEST_F(RigidbodyTest, RelativeForceFollowsTheHeading) {
  Rigidbody* body = Body("Hull", Vector3(0));
  // A yaw of 90 degrees turns local +z into world +x. No step follows, so the force must already
  // use the new heading.
  body->transform()->SetEulerAngles(Vector3(0, 90, 0));
  body->AddRelativeForce(Vector3(0, 0, 1), ForceMode::VelocityChange);
  EXPECT_NEAR(glm::distance(body->velocity(), Vector3(1, 0, 0)), 0, 1e-5f);
}

TEST_F(RigidbodyTest, ConstraintsHoldFrozenAxes) {
  Rigidbody* body = Body("Hull", Vector3(0, 2, 0));
  // Gravity and the upward push both act on the frozen Y axis, and neither may move it.
  body->SetUseGravity(true);
  body->SetConstraints({.freezePositionY = true, .freezeRotationX = true, .freezeRotationZ = true});
  for (int i = 0; i < 30; ++i) {
    body->AddForce(Vector3(1, 5, 1));
    body->AddTorque(Vector3(3, 2, 3));
    Steps(1);
  }
  const engine::Transform* t = body->transform();
  EXPECT_FLOAT_EQ(t->position().y, 2);
  // X and yaw are left free and must still respond, or a body that is frozen altogether would
  // pass.
  EXPECT_GT(t->position().x, 0.1f);
  const Vector3 up = t->up();
  EXPECT_NEAR(up.y, 1, 1e-5f) << "pitch or roll crept in";
  EXPECT_GT(body->angularVelocity().y, 0.1f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsAndKeepsTheVelocity) {
  Rigidbody* body = Body("Hull", Vector3(0));
  body->SetVelocity(Vector3(1, 0, 0));
  Steps(1);
  body->transform()->SetPosition(Vector3(100, 0, 0));
  Steps(1);
  // One step at 1 m/s from the new place: 100 + 0.02. The jump itself must not be turned into
  // speed.
  EXPECT_NEAR(body->transform()->position().x, 100.02f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 1, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndReportsTheSpeed) {
  Rigidbody* body = Body("Ferry", Vector3(0));
  body->SetIsKinematic(true);
  body->AddForce(Vector3(100, 0, 0));  // ignored
  Steps(1);
  for (int i = 0; i < 5; ++i) {
    // A kinematic body is driven by its transform, and its velocity is worked out from the move:
    // 0.1 m in 0.02 s is 5 m/s.
    body->transform()->Translate(Vector3(0, 0, 0.1f));
    Steps(1);
  }
  EXPECT_NEAR(body->transform()->position().z, 0.5f, 1e-5f);
  EXPECT_NEAR(body->transform()->position().x, 0, 1e-6f);
  EXPECT_NEAR(body->velocity().z, 0.1f / 0.02f, 1e-3f);
  engine::RaycastHit hit;
  // The collider must have followed as well, not just the transform.
  ASSERT_TRUE(engine::Physics::Raycast(Vector3(0, 5, 0.5f), Vector3(0, -1, 0), 10, engine::Physics::kAllLayers, hit));
  EXPECT_EQ(hit.rigidbody, body);
}

TEST_F(RigidbodyTest, MovePositionPlacesTheBodyAtTheNextStep) {
  Rigidbody* body = Body("Hull", Vector3(0));
  body->MovePosition(Vector3(3, 0, 0));
  body->MoveRotation(engine::EulerToQuaternion(Vector3(0, 90, 0)));
  // The move is only requested so far; the transform changes with the step.
  EXPECT_EQ(body->transform()->position(), Vector3(0));
  Steps(1);
  EXPECT_NEAR(body->transform()->position().x, 3, 1e-5f);
  EXPECT_NEAR(body->transform()->eulerAngles().y, 90, 1e-3f);
}

// Same scene, same inputs: the same pose to the last bit after 500 steps.
TEST_F(RigidbodyTest, IsDeterministic) {
  auto run = [this] {
    // Both runs must start from an empty world, or the second would meet the first one's ship and
    // walls.
    engine::World::Get().Reset();
    Box("Pier", Vector3(0, 0, 8), Vector3(6, 2, 1));
    Box("Quay", Vector3(4, 0, 0), Vector3(1, 2, 10));
    Rigidbody* ship = Body("Ship", Vector3(0), 3);
    ship->SetDrag(0.2f);
    for (int i = 0; i < 500; ++i) {
      // The push is off-centre and depends on the current pose, so a tiny difference would feed
      // back into later steps and grow.
      ship->AddForceAtPosition(Vector3(0.5f, 0, 4), ship->transform()->TransformPoint(Vector3(0.3f, 0, -0.5f)));
      Steps(1);
    }
    return std::make_pair(ship->transform()->position(), ship->transform()->rotation());
  };
  const auto first = run();
  const auto second = run();
  // Compared exactly, since a tolerance would hide the drift this test looks for.
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
  EXPECT_GT(glm::length(first.first), 1) << "the ship should have moved";
}

}  // namespace
