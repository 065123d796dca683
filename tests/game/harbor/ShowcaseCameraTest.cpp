#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/harbor/ShowcaseCamera.h"
#include "support/GameFixture.h"

namespace {

// The orbit of a 10-unit ship with the record's defaults, outside any harbor.
class Showcase : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Transform* point = engine::GameObject::Create("BoatPoint")->transform();
    engine::Transform* ship = engine::GameObject::Create("Ship", point)->transform();
    camera.SetupCamera(CameraHarborProperties{}, engine::GameObject::Create("Camera")->transform(), ship, point, 10, 2,
                       -3);
    camera.SetCameraAtStart();
  }
  ShowcaseCamera camera;
};

// Dragging up in the whole-ship framing stops maxRotationsOnX above where it started;
// in the word and flag framings the height is free. A drag of 0.05 or less is none.
TEST_F(Showcase, DragLimitsHoldOnlyInTheDefaultFraming) {
  const float start = camera.initialSemiaxaMareHeight;
  camera.RotateCamera({0.05f, 0.05f}, 1 / 60.f);
  EXPECT_FLOAT_EQ(camera.heightSemiaxaMare, start);
  EXPECT_FLOAT_EQ(camera.radius, camera.defaultAngle);
  for (int i = 0; i < 100; ++i) camera.RotateCamera({100, 0}, 1 / 60.f);
  EXPECT_FLOAT_EQ(camera.heightSemiaxaMare, start + camera.maxRotationOnX);
  for (int i = 0; i < 100; ++i) camera.RotateCamera({-100, 0}, 1 / 60.f);
  EXPECT_FLOAT_EQ(camera.heightSemiaxaMare, start);

  camera.currentCameraPosition = CameraPosition::Body;
  for (int i = 0; i < 100; ++i) camera.RotateCamera({100, 0}, 1 / 60.f);
  EXPECT_GT(camera.heightSemiaxaMare, start + camera.maxRotationOnX);
}

// The orbit angle stays within [100, 250] whichever way the player drags, and a framing
// angle outside it (the default textAngle 20) is held at the nearest limit.
TEST_F(Showcase, TheOrbitStaysBetweenItsAngleLimits) {
  for (int i = 0; i < 500; ++i) camera.RotateCamera({0, -100}, 1 / 60.f);
  EXPECT_FLOAT_EQ(camera.radius, 250);
  for (int i = 0; i < 500; ++i) camera.RotateCamera({0, 100}, 1 / 60.f);
  EXPECT_FLOAT_EQ(camera.radius, 100);
  camera.radius = camera.textAngle;
  camera.RotateCamera({0, 0}, 1 / 60.f);
  EXPECT_FLOAT_EQ(camera.radius, 100);
}

// Angle 0 is abeam to starboard, 90 astern, 180 abeam to port, 270 ahead.
TEST_F(Showcase, TheEllipseGoesRoundTheShipAsTheAnglesSay) {
  struct Case {
    float angle;
    float x, z;
  };
  const float mare = camera.semiaxaMare, mica = camera.semiaxaMica;
  for (const Case& c : {Case{0, mica, 0}, Case{90, 0, -mare}, Case{180, -mica, 0}, Case{270, 0, mare}}) {
    SCOPED_TRACE(c.angle);
    const engine::Vector3 p = camera.EllipsePoint(c.angle);
    EXPECT_NEAR(p.x, c.x, 1e-3f);
    EXPECT_NEAR(p.z, c.z, 1e-3f);
  }
}

}  // namespace
