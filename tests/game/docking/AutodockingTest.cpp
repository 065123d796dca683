/*
 * Checks the automatic docking in two layers. The first test samples the planned path alone and
 * looks for jumps in position and heading; the second lets the Autodocking component drive a
 * physics body along such a path through real game frames. Begin takes over the body, and the end
 * of the path releases it and calls the callback.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/docking/Autodocking.h"
#include "game/docking/DockingManoeuvre.h"
#include "support/GameFixture.h"

namespace {

using Pose = DockingManoeuvre::Pose;

// Gives the shorter way round between two headings: for 350 and 10 the plain difference is 340, so
// the result is 20.
float HeadingGap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.f);
  return std::min(d, 360 - d);
}

TEST(DockingManoeuvre, GlidesFromTheShipToTheBerthWithoutJumps) {
  struct Case {
    Pose start, berth;
  };
  const Case cases[] = {
      {{{0, 0, -200}, 0}, {{0, 0, 0}, 0}},         // straight behind the berth
      {{{150, 0, 120}, 200}, {{0, 0, 0}, 90}},     // ahead of it, facing away
      {{{-5, 0, 1}, 270}, {{0, 0, 0}, 90}},        // almost there, the wrong way round
  };
  for (const Case& c : cases) {
    const DockingManoeuvre path(c.start, c.berth, 8, {});
    ASSERT_GE(path.Duration(), 5);
    ASSERT_LE(path.Duration(), 14);
    EXPECT_LT(glm::distance(path.At(0).position, c.start.position), 1e-3f);
    Pose previous = path.At(0);
    const float step = 0.02f;
    // The loop runs up to one step past the duration, so the path is also sampled at or just after
    // its end, where it must not jump either.
    for (float t = step; t < path.Duration() + step; t += step) {
      const Pose now = path.At(t);
      // A tow, not a teleport: no step moves far, and the bow turns smoothly.
      EXPECT_LT(glm::distance(now.position, previous.position), 1.5f) << "at " << t << " s";
      EXPECT_LT(HeadingGap(now.heading, previous.heading), 6) << "at " << t << " s";
      previous = now;
    }
    const Pose end = path.At(path.Duration());
    EXPECT_LT(glm::distance(end.position, c.berth.position), 1e-3f);
    EXPECT_LT(HeadingGap(end.heading, c.berth.heading), 1e-3f);
    // It slides in along the berth, bow first.
    const Pose late = path.At(path.Duration() * 0.97f);
    EXPECT_LT(HeadingGap(late.heading, c.berth.heading), 3);
  }
}

class Towing : public GameFixture {};

TEST_F(Towing, BringsABodyOntoTheBerthAndReportsOnce) {
  engine::World::Get().CreateScene("Docking");
  engine::GameObject* ship = engine::GameObject::Create("Ship");
  auto* body = ship->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);  // ships float
  ship->AddComponent<engine::BoxCollider>();
  ship->transform()->SetPosition({60, 0, -90});
  engine::GameObject* berth = engine::GameObject::Create("Berth");
  berth->transform()->SetPosition({10, 0, 20});
  berth->transform()->SetEulerAngles({0, 135, 0});
  auto* driver = ship->AddComponent<Autodocking>();
  int docked = 0;
  driver->Begin(*ship->transform(), *berth->transform(), [&] { ++docked; });
  ASSERT_TRUE(driver->IsDocking());
  // While kinematic, the body follows the tow and not forces; the flag must be cleared again at
  // the end.
  EXPECT_TRUE(body->isKinematic());
  const float seconds = driver->Manoeuvre()->Duration();
  // Runs half of the tow, when the ship must still be under way and nothing reported.
  for (int i = 0; i < int(seconds * 60) / 2; ++i) engine::GameLoop::Frame(1 / 60.f);
  EXPECT_EQ(docked, 0);
  EXPECT_GT(glm::distance(ship->transform()->position(), berth->transform()->position()), 1);
  // Adds a full duration to the half already run. A ten-second tow thus gets 15 seconds, enough to
  // finish and to reveal a second report.
  for (int i = 0; i < int(seconds * 60); ++i) engine::GameLoop::Frame(1 / 60.f);
  EXPECT_EQ(docked, 1);
  EXPECT_FALSE(driver->IsDocking());
  EXPECT_FALSE(body->isKinematic());
  EXPECT_LT(glm::distance(ship->transform()->position(), berth->transform()->position()), 0.05f);
  EXPECT_LT(HeadingGap(ship->transform()->eulerAngles().y, 135), 0.5f);
}

}  // namespace
