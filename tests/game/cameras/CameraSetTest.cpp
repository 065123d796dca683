/*
 * Builds a ship's camera set as a voyage does and drives it through the camera manager, checking
 * the cameras' own state and where their lenses end up. Build() makes the ship, its visual and the
 * manager; Tick() then runs a frame, the camera update and the drag in that order. Gestures go to
 * the manager, which hands them to the active camera, so a test of another kind must switch to it
 * first. Tests that build repeatedly take down the old cameras and ship before the next round.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/DropCamera.h"
#include "game/cameras/ExteriorCamera.h"
#include "game/cameras/ExteriorDeckCamera.h"
#include "game/cameras/ExteriorFixedCamera.h"
#include "game/cameras/InteriorCamera.h"
#include "game/ship/BoatVisual.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// One ship's visual on the sea with its camera set built as a voyage builds it.
class CameraSetTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::World::Get().CreateScene("Sea");  // a bare stage, without the game flow switching scenes
  }

  // Makes new objects on each call and points the members at them, so the caller must destroy the
  // previous set first. The 8 and 1.5 are the hull's length and width, which the orbit uses as
  // halves, 4 and 0.75. Camera 0 is active at the start.
  CameraManager& Build(const std::string& boat = "Tanker_Ship_2", CameraProperties properties = {},
                       QualityLevel quality = QualityLevel::Medium) {
    ship = GameObject::Create(boat)->transform();
    watchPoint = GameObject::Create("watchPoint", ship)->transform();
    auto visualTemplate = engine::Resources::LoadTemplate("Boats/Graphics/" + boat);
    GameObject* visual = engine::Instantiate(*visualTemplate, ship);
    listener = GameObject::Create("AudioListener")->transform();
    manager = GameObject::Create("Voyage")->AddComponent<CameraManager>();
    manager->InitializeCameraManager(watchPoint, visual->GetComponent<BoatVisual>()->boatCameras, 0, quality,
                                     listener, properties, 8, 1.5f, -2, 2);
    return *manager;
  }

  // Returns the first camera that is of this kind or derived from it. When there is none it
  // throws, which fails the test instead of handing back a null reference.
  template <class T> T& Kind() {
    for (auto& camera : manager->allCameras)
      if (auto* kind = dynamic_cast<T*>(camera.get())) return *kind;
    throw std::runtime_error("no such camera kind");
  }

  // A physics tick as the voyage runs it.
  void Tick(Vector2 rotate = {0, 0}) {
    // The frame runs first, so a ship moved before the call is seen by the update that follows. A
    // zero drag is passed on too.
    Frames(1);
    manager->UpdateCamera();
    manager->RotateCamera(rotate, watchPoint);
  }

  engine::Transform* ship = nullptr;
  engine::Transform* watchPoint = nullptr;
  engine::Transform* listener = nullptr;
  CameraManager* manager = nullptr;
};

// Counts cameras known to the engine rather than to the manager, so one left behind by an earlier
// ship shows up as well.
int EnabledCameras() { return int(engine::Camera::allCameras().size()); }

TEST_F(CameraSetTest, EveryShipCyclesItsFiveCamerasInOrder) {
  for (int i = 0; i < EnumCount<BoatName>(); ++i) {
    const std::string boat(EnumName(BoatName(i)));
    engine::Log::Clear();
    CameraManager& cameras = Build(boat);
    ASSERT_EQ(cameras.maxCameras, 5) << boat;
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << boat;
    struct Expect {
      bool interior, fixed;
    };
    const Expect order[] = {{false, false}, {false, false}, {false, false}, {true, false}, {false, true}};
    // The number reported counts from 1, while SwitchCamera takes an index from 0. The fifth
    // NextCamera call of this loop leads back to camera 1.
    for (int n = 0; n < 5; ++n) {
      EXPECT_EQ(cameras.GetIntCurrentCamera(), n + 1) << boat;
      EXPECT_EQ(cameras.IsInteriorCamera(), order[n].interior) << boat << " camera " << n + 1;
      EXPECT_EQ(cameras.IsFixedCamera(), order[n].fixed) << boat << " camera " << n + 1;
      EXPECT_EQ(EnabledCameras(), 1) << boat;
      EXPECT_EQ(engine::Camera::main(), cameras.GetActiveCamera()) << boat;
      cameras.NextCamera();
    }
    EXPECT_EQ(cameras.GetIntCurrentCamera(), 1) << boat << ": the last camera wraps to the first";
    EXPECT_NE(dynamic_cast<ExteriorCamera*>(cameras.GetActiveCameraScript()), nullptr);
    cameras.DestroyAllCameras();
    engine::Destroy(ship->gameObject());
    // A frame runs after the destruction before the cameras are counted. One that survived would
    // also upset the count of one for the next ship.
    Frames(1);
    EXPECT_EQ(EnabledCameras(), 0) << boat;
  }
}

TEST_F(CameraSetTest, BrokenCameraListEntriesAreSkippedWithAnError) {
  GameObject* plain = GameObject::Create("NotACamera");
  GameObject* exterior = GameObject::Create("Exterior");
  exterior->AddComponent<ExteriorCamera>();
  manager = GameObject::Create("Voyage")->AddComponent<CameraManager>();
  watchPoint = GameObject::Create("watchPoint")->transform();
  // Of the four entries only the third is usable: the first has no object, the second no camera
  // script, and the fourth names the same object again. The listener may be null here.
  manager->InitializeCameraManager(watchPoint, {{nullptr, nullptr}, {nullptr, plain}, {nullptr, exterior},
                                                {nullptr, exterior}},
                                   0, QualityLevel::Low, nullptr, {}, 8, 1.5f, -2, 2);
  EXPECT_EQ(manager->maxCameras, 1);
  EXPECT_TRUE(Logged("names no object", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("has no camera script", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("repeats 'Exterior'", engine::LogLevel::Error));
  // With one camera, index 7 is out of range, so the request is ignored and camera 1 stays active.
  manager->SwitchCamera(7);
  EXPECT_EQ(manager->GetIntCurrentCamera(), 1);

  // With no cameras at all, the calls below must do nothing, and the active camera is null.
  CameraManager* empty = GameObject::Create("Other")->AddComponent<CameraManager>();
  empty->InitializeCameraManager(watchPoint, {}, 0, QualityLevel::Low, nullptr, {}, 8, 1.5f, -2, 2);
  empty->NextCamera();
  empty->UpdateCamera();
  empty->StartCameraShake();
  EXPECT_EQ(empty->GetActiveCamera(), nullptr);
  EXPECT_FALSE(empty->IsInteriorCamera());
}

TEST_F(CameraSetTest, OrbitEllipseComesFromTheHullAndTheAssetAndZoomStopsAtItsLimits) {
  Build();  // asset defaults: zoom 0..30, clearances 20 and 10, hull 8 by 1.5
  ExteriorCamera& orbit = Kind<ExteriorCamera>();
  // The starting zoom is the middle of the 0 to 30 range. It is added to half the hull's size and
  // a clearance, giving 39 along the ship and 25.75 across.
  EXPECT_FLOAT_EQ(orbit.initialInputZoom, 15);
  EXPECT_FLOAT_EQ(orbit.semiaxaMare, 15 + 4 + 20);
  EXPECT_FLOAT_EQ(orbit.semiaxaMica, 15 + 0.75f + 10);
  EXPECT_FLOAT_EQ(orbit.frontFocar, 2);

  const struct {
    float pinch, mare, mica;
  } zooms[] = {{0.5f, 44, 30.75f}, {10, 54, 40.75f}, {-0.5f, 49, 35.75f}, {-10, 24, 10.75f}};
  // The pinches add up from one row to the next. A pinch of 0.5 moves both axes by 5, from 39 to
  // 44; 10 then stops at zoom 30, giving 30 + 4 + 20 = 54, and -10 stops at zoom 0, giving 24.
  for (const auto& z : zooms) {
    manager->ZoomCamera(z.pinch);
    EXPECT_FLOAT_EQ(orbit.semiaxaMare, z.mare) << z.pinch;
    EXPECT_FLOAT_EQ(orbit.semiaxaMica, z.mica) << z.pinch;
  }

  // Astern, abeam to starboard, and astern again with the ship heading east.
  orbit.semiaxaMare = 39;
  orbit.semiaxaMica = 25;
  const float h = orbit.lookAtFocarPosition->localPosition().y;
  const struct {
    float yaw, angle;
    Vector3 point;
  } points[] = {{0, 90, {0, h, -39}}, {0, 0, {25, h, 0}}, {90, 90, {-39, h, 0}}};
  // Angle 90 lies astern and angle 0 to starboard, both relative to the ship. With a yaw of 90 the
  // bow points along +x, so astern becomes x = -39.
  for (const auto& p : points) {
    ship->SetLocalEulerAngles({0, p.yaw, 0});
    const Vector3 at = orbit.OrbitPoint(p.angle);
    EXPECT_NEAR(glm::distance(at, p.point), 0, 1e-3) << p.yaw << " " << p.angle;
  }
}

TEST_F(CameraSetTest, OrbitStartsAsternLookingAtTheShipAndDragsRaiseItWithinLimits) {
  Build();
  ExteriorCamera& orbit = Kind<ExteriorCamera>();
  engine::Transform* lens = orbit.myCamera->transform();
  // The ship stands at the origin with its bow along +z, so a negative z is astern and a lens
  // looking along +z faces it.
  EXPECT_LT(lens->position().z, -20);
  EXPECT_GT(lens->forward().z, 0.9f);

  // 400 ticks are meant to run well into the limit. The starting heights 20 and 6 are the lowest
  // allowed, and a drag can add at most 20 to each.
  for (int i = 0; i < 400; ++i) Tick({60, 0});
  EXPECT_FLOAT_EQ(orbit.heightSemiaxaMare, 20 + 20);
  EXPECT_FLOAT_EQ(orbit.heightSemiaxaMica, 6 + 20);
  for (int i = 0; i < 400; ++i) Tick({-60, 0});
  EXPECT_FLOAT_EQ(orbit.heightSemiaxaMare, 20);
  EXPECT_FLOAT_EQ(orbit.heightSemiaxaMica, 6);
}

TEST_F(CameraSetTest, OrbitCrossingZeroDegreesKeepsTheCameraOnItsSide) {
  Build();
  ExteriorCamera& orbit = Kind<ExteriorCamera>();
  // Despite its name, radius holds the orbit angle in degrees. The transform is moved to the
  // matching point too, so that angle and position agree before the drag.
  orbit.radius = 359.9f;
  orbit.rotateAroundTransform->SetLocalPosition(orbit.OrbitPoint(359.9f));
  const Vector3 before = orbit.rotateAroundTransform->localPosition();
  Tick({0, -3});  // a small drag that takes the angle past 360
  EXPECT_LT(orbit.radius, 1);
  // Easing between the raw numbers 359.9 and, say, 0.5 would pass through 180, on the far side of
  // the ship. Staying within 1 unit shows that the short way is taken.
  EXPECT_LT(glm::distance(orbit.rotateAroundTransform->localPosition(), before), 1.0f);
}

TEST_F(CameraSetTest, OrbitRecentresOnDoubleTapAndIgnoresGesturesMeanwhile) {
  Build();
  ExteriorCamera& orbit = Kind<ExteriorCamera>();
  manager->ZoomCamera(1);
  orbit.radius = 150;
  manager->ResetCameraPosition(true);
  ASSERT_TRUE(orbit.resetPress);
  const float mare = orbit.semiaxaMare;
  // While the reset runs, a pinch must not change the axes it is bringing back.
  manager->ZoomCamera(1);
  EXPECT_FLOAT_EQ(orbit.semiaxaMare, mare);
  Frames(10);
  manager->ResetCameraPosition(true);  // a second double tap doesn't start it again
  Frames(60);
  EXPECT_FALSE(orbit.resetPress);
  // The reset undoes the earlier zoom as well as the turn.
  EXPECT_FLOAT_EQ(orbit.radius, orbit.initialRadius);
  EXPECT_FLOAT_EQ(orbit.semiaxaMare, orbit.initialSemiaxaMare);
}

TEST_F(CameraSetTest, DeckAndBridgeTurnOnlyWithinTheirLimits) {
  CameraProperties limits;
  limits.upLimit = -10;
  limits.downLimit = 20;
  limits.leftLimit = -30;
  limits.rightLimit = 40;
  limits.upLimitDeck = -15;
  limits.downLimitDeck = 25;
  Build("Cruise_Ship_8", limits);
  auto& deck = Kind<ExteriorDeckCamera>();
  auto& bridge = Kind<InteriorCamera>();
  EXPECT_FLOAT_EQ(bridge.xVal, -10) << "the bridge camera starts pitched at its upper limit";

  manager->SwitchCamera(1);
  // A drag of 5 is cut to 3 a step. The heading moves against the drag's sign, so 100 steps of -5
  // add 300 degrees, while the pitch stops at 25.
  for (int i = 0; i < 100; ++i) manager->RotateCamera({5, -5}, watchPoint);
  EXPECT_FLOAT_EQ(deck.xVal, 25);
  EXPECT_FLOAT_EQ(deck.yVal, 300) << "each step is limited to 3 degrees, the heading is free";
  for (int i = 0; i < 100; ++i) manager->RotateCamera({-5, 0}, watchPoint);
  EXPECT_FLOAT_EQ(deck.xVal, -15);

  manager->SwitchCamera(3);
  const struct {
    Vector2 input;
    float x, y;
  } drags[] = {{{100, 100}, 20, -30}, {{-100, -100}, -10, 40}, {{1, -2}, -9, 40}};
  for (const auto& d : drags) {
    for (int i = 0; i < 100; ++i) manager->RotateCamera(d.input, watchPoint);
    // After 100 steps of the small drag the pitch sits at its limit of 20. It is put back to -10
    // for one more step, which shows that a drag of 1 adds exactly 1 and gives -9. The heading
    // just stays at its limit of 40.
    if (d.input.x == 1) {
      bridge.xVal = -10;
      manager->RotateCamera(d.input, watchPoint);
    }
    EXPECT_FLOAT_EQ(bridge.xVal, d.x);
    EXPECT_FLOAT_EQ(bridge.yVal, d.y);
  }

  manager->ResetCameraPosition(true);
  // 45 frames are 0.75 s, by which time the reset must be over. It ends level at pitch 0, not at
  // the -10 the camera started with.
  Frames(45);
  EXPECT_FALSE(bridge.resetPress);
  EXPECT_FLOAT_EQ(bridge.xVal, 0);
  EXPECT_FLOAT_EQ(bridge.yVal, 0);
  // Checks the transform itself, since the stored angles could be zero while the camera is still
  // turned.
  EXPECT_FLOAT_EQ(InteriorCamera::AngleToIdentity(bridge.rotateAroundTransform->localRotation()), 0);
}

TEST_F(CameraSetTest, ShakeEndsWhereTheLensWas) {
  Build();
  for (int n = 0; n < manager->maxCameras; ++n) {
    manager->SwitchCamera(n);
    GenericCameraScript& camera = *manager->GetActiveCameraScript();
    engine::Transform* lens = camera.myCamera->transform();
    const Vector3 rest = lens->localPosition();
    manager->StartCameraShake();
    Tick();
    // Read after one tick, when the shake is already under way, so that a restarted shake would
    // show as a different time.
    const float shakeTime = camera.shakeTime;
    manager->StartCameraShake();  // ignored while shaking
    EXPECT_FLOAT_EQ(camera.shakeTime, shakeTime);
    // Cameras whose shakeDivisor isn't positive aren't required to move, but they must still
    // finish the shake.
    if (camera.shakeDivisor > 0) {
      EXPECT_NE(lens->localPosition(), rest) << n;
    }
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_FALSE(camera.shakeCamera);
    // The comparison is exact: a small remainder left by each shake would add up and let the lens
    // drift.
    EXPECT_EQ(lens->localPosition(), rest) << n;
  }
}

TEST_F(CameraSetTest, SmallMediumAndLargePropsFadeAtTheirDistancesOnEveryQuality) {
  for (QualityLevel quality : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
    Build("Tanker_Ship_0", {}, quality);
    for (auto& camera : manager->allCameras) {
      const auto& d = camera->myCamera->layerCullDistances;
      // Distances are stored by layer number, so the layer's name is looked up first.
      auto at = [&](const char* layer) { return d[size_t(engine::LayerMask::NameToLayer(layer))]; };
      EXPECT_FLOAT_EQ(at("PropsSmall"), 35);
      EXPECT_FLOAT_EQ(at("NonReflectedSmall"), 35);
      EXPECT_FLOAT_EQ(at("PropsMedium"), 100);
      EXPECT_FLOAT_EQ(at("NonReflectedMedium"), 100);
      EXPECT_FLOAT_EQ(at("PropsLarge"), 600);
      EXPECT_FLOAT_EQ(at("NonReflectedLarge"), 600);
      EXPECT_FLOAT_EQ(at("Boat"), 0);
      EXPECT_FLOAT_EQ(at("Water"), 0);
    }
    manager->DestroyAllCameras();
    engine::Destroy(ship->gameObject());
    Frames(1);
  }
}

TEST_F(CameraSetTest, WorldCameraWaitsAheadAndJumpsOnceTheShipIsFarPast) {
  Build();
  auto& drop = Kind<DropCamera>();
  const Vector3 ahead = {-drop.sideDistance, drop.height, drop.aheadDistance};
  EXPECT_NEAR(glm::distance(drop.transform()->position(), ahead), 0, 1e-3);
  // The ship is 5 past the camera, less than replaceDistance, so the camera stays and films it
  // sailing away.
  ship->SetPosition({0, 0, drop.aheadDistance + 5});  // passing, still within reach
  Tick();
  EXPECT_NEAR(glm::distance(drop.transform()->position(), ahead), 0, 1e-3);
  ship->SetPosition({0, 0, drop.aheadDistance + drop.replaceDistance + 1});
  Tick();
  // The new place is aheadDistance in front of the ship's current position. With distances of,
  // say, 30 ahead and 20 to replace, the ship at 51 moves the camera to 81.
  EXPECT_NEAR(drop.transform()->position().z, 2 * drop.aheadDistance + drop.replaceDistance + 1, 1e-3);
}

// Sailing past the world camera, the whole hull stays in the middle of the picture, clear
// of the helm on the left and the radar and levers on the right, on a wide and a 4:3 screen.
TEST_F(CameraSetTest, TheShipSailsPastTheWorldCameraInTheMiddleOfThePicture) {
  for (auto [width, height] : {std::pair{1920, 1080}, {1440, 1080}}) {
    SCOPED_TRACE(width);
    engine::Screen::SetSize(width, height);
    Build();
    auto& drop = Kind<DropCamera>();
    // The lens gets its shape explicitly, so the picture's width follows the screen size of this
    // round.
    drop.myCamera->SetAspect(float(width) / float(height));
    float widest = 0;
    for (float z = 0; z < 4 * drop.replaceDistance; z += 0.25f) {
      ship->SetPosition({0, 0, z});
      Tick();
      // Both ends of the hull are measured, because near the camera one end can leave the middle
      // while the ship's centre is still in it.
      for (float end : {-4.0f, 4.0f}) {  // the hull is 8 long
        const Vector3 seen = drop.myCamera->WorldToViewportPoint({0, 0, z + end});
        // Viewport x runs from 0 to 1 with the centre at 0.5. Points with z at or below 0 aren't
        // in front of the lens, so their x says nothing about the picture.
        if (seen.z > 0) widest = std::max(widest, std::abs(seen.x - 0.5f));
      }
    }
    // Less than 0.25 from the centre keeps both ends between 0.25 and 0.75, the middle half of the
    // picture.
    EXPECT_LT(widest, 0.25f);
    manager->DestroyAllCameras();
    engine::Destroy(ship->gameObject());
    Frames(1);
  }
}

}  // namespace
