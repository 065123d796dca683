#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/app/ScriptHooks.h"
#include "engine/ui/UIAutomation.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/controls/InGameInterface.h"
#include "game/core/enums/EnumNames.h"
#include "game/missions/MissionProperties.h"
#include "game/screens/MyButton.h"
#include "game/voyage/VoyageFixture.h"
#include "game/world/ports/PortsManager.h"

namespace {

// A new player's first voyage from a home port whose basin lies against the coast,
// sailed with the main lever and the helm buttons only: into the job marker at the
// harbour mouth, into the basin up to the berth, and out to sea again.
class HarbourVoyage : public VoyageFixture, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    VoyageFixture::SetUp();
    Boot();
    SeeEveryLesson();  // the land limit, not the lessons: no card may cover the levers
    Status().SetCurrentPort(GetParam());
    voyage = &StartVoyage();
    port = *ParseEnum<AllPorts>(GetParam());
    InGameInterface::onShowText.Add(this, [this](const std::string& text, int priority, bool, SoundNames) {
      if (priority == kShallowWaterPriority) shallowWarnings.push_back(text);
    });
  }
  void TearDown() override {
    InGameInterface::onShowText.RemoveAll(this);
    VoyageFixture::TearDown();
  }

  BoatEngine& Ship() const { return *voyage->boatEngine; }
  engine::Transform& Point(engine::Transform* (PortsManager::*which)(AllPorts) const) const {
    return *(voyage->GetPortsManager()->*which)(port);
  }
  float DistanceTo(const engine::Vector3& at) const {
    const engine::Vector3 d = at - Ship().transform()->position();
    return std::hypot(d.x, d.z);
  }
  // Free water between the bow and the coast straight ahead.
  float ClearanceAhead() const {
    engine::RaycastHit hit;
    const engine::Transform& t = *Ship().transform();
    if (!engine::Physics::Raycast(t.position() + engine::Vector3(0, 1.5f, 0), t.forward(), 300,
                                  engine::LayerMask::GetMask("Map"), hit))
      return 300;
    return hit.distance - Ship().frontPoint->localPosition().z;
  }

  // Holds the helm button toward `target` until the bow points at it.
  void SteerFor(const engine::Vector3& target) {
    const engine::Vector3 d = target - Ship().transform()->position();
    const float bearing = std::atan2(d.x, d.z) * 180 / float(M_PI);
    const float error = engine::Mathf::DeltaAngle(Ship().transform()->eulerAngles().y, bearing);
    engine::ScriptHooks::press("TurnRight", error > kOnCourse);
    engine::ScriptHooks::press("TurnLeft", error < -kOnCourse);
  }
  // Sails for `target` at the lever's setting until within `reach` or out of time; the
  // closest the bow came to the coast ahead meanwhile.
  float SailFor(const engine::Vector3& target, float reach, float seconds) {
    float closest = 300;
    for (int frame = 0; frame < seconds / kFrame && DistanceTo(target) > reach; ++frame) {
      SteerFor(target);
      Frames(1);
      closest = std::min(closest, ClearanceAhead());
    }
    engine::ScriptHooks::press("TurnRight", false);
    engine::ScriptHooks::press("TurnLeft", false);
    return closest;
  }

  // A point of open coast straight ahead of some heading from the start point, between
  // 100 and 200 m off with no harbour wall in the way.
  engine::Vector3 CoastInSight() const {
    const engine::Vector3 from = Ship().transform()->position() + engine::Vector3(0, 1.5f, 0);
    engine::Vector3 best(0);
    const float farthest = 200;
    float nearest = farthest;
    for (float yaw = 0; yaw < 360; yaw += 5) {
      const engine::Vector3 way = engine::EulerToQuaternion(engine::Vector3(0, yaw, 0)) * engine::Axis::Forward;
      engine::RaycastHit land, wall;
      if (!engine::Physics::Raycast(from, way, farthest, engine::LayerMask::GetMask("Map"), land) || land.distance < 100)
        continue;
      if (engine::Physics::Raycast(from, way, farthest, ~engine::LayerMask::GetMask("Map"), wall) &&
          wall.distance < land.distance)
        continue;
      if (land.distance < nearest) nearest = land.distance, best = land.point;
    }
    if (nearest == farthest) ADD_FAILURE() << "no open coast in sight";
    return best;
  }

  void TakeTheJobAtTheMarker() {
    ASSERT_TRUE(engine::ScriptHooks::drag("MainEngine", 1));
    for (int frame = 0; frame < 40 / kFrame && engine::ScriptHooks::currentPopup().empty(); ++frame) Frames(1);
    ASSERT_EQ(engine::ScriptHooks::currentPopup(), "SelectMissionPopup");
    RunFor(1);
    ASSERT_TRUE(TapAJobForThisShip());
    RunFor(2);
    ASSERT_EQ(engine::ScriptHooks::currentPopup(), "");
    ASSERT_TRUE(Status().ActiveMission());
    shallowWarnings.clear();
  }

  // A card for the ship's own category: a job for another ship asks for a change of ship.
  static bool TapAJobForThisShip() {
    for (auto* card : engine::FindObjectsOfType<MissionProperties>())
      if (card->GetMissionInfo().category == Status().GetBoatCategory())
        if (auto* button = card->GetComponent<MyButton>()) return engine::ui::ClickButton(*button);
    return false;
  }

  static constexpr int kShallowWaterPriority = 100;
  static constexpr float kOnCourse = 4;
  static constexpr float kNearlyFullSpeedKmh = 7;  // the first tanker makes 8.7
  static constexpr float kStoppedKmh = 0.3f;  // degrees of heading error the helm lets be

  LevelManager* voyage = nullptr;
  AllPorts port{};
  std::vector<std::string> shallowWarnings;
};

// The job is taken at the harbour mouth with the bow toward the basin: full ahead and
// the helm turn her round and take her out to sea at full speed.
TEST_P(HarbourVoyage, FullAheadTakesHerOutThroughTheMouth) {
  TakeTheJobAtTheMarker();
  ASSERT_TRUE(engine::ScriptHooks::drag("MainEngine", 1));
  const engine::Vector3 mouth = Point(&PortsManager::GetSelectMissionTransform).position();
  const engine::Vector3 berth = Point(&PortsManager::GetParkingTransform).position();
  SailFor(mouth + (mouth - berth) * 10.f, 0, 40);
  EXPECT_GT(DistanceTo(mouth), 30) << "out through the mouth";
  EXPECT_GT(Ship().GetBoatRPM(), 0.95f * Ship().maxEngineRPM);
  EXPECT_GT(Ship().GetBoatSpeed(), 7);
  EXPECT_TRUE(shallowWarnings.empty());
}

// Full ahead at the berth: the limit holds her to a speed she can stop from, so she
// comes up to it under power with no warning, short of the quay's land.
TEST_P(HarbourVoyage, FullAheadComesUpToTheBerthWithoutAWarning) {
  TakeTheJobAtTheMarker();
  ASSERT_TRUE(engine::ScriptHooks::drag("MainEngine", 1));
  const engine::Vector3 berth = Point(&PortsManager::GetParkingTransform).position();
  const float closest = SailFor(berth, 3, 60);
  EXPECT_LT(DistanceTo(berth), 3) << "the ship comes up to its berth under power";
  EXPECT_GT(closest, 0.5f) << "without running onto the land behind the quay";
  EXPECT_TRUE(shallowWarnings.empty()) << shallowWarnings.size() << " shallow-water warnings while berthing";
  EXPECT_NE(voyage->inGameInterface->currentPriority(), kShallowWaterPriority);
}

// Straight at the open coast beside the harbour at full speed: stopped short of it, and
// no banner left up once she lies still.
TEST_P(HarbourVoyage, FullSpeedAtTheCoastStopsShortOfIt) {
  const engine::Vector3 coast = CoastInSight();
  ASSERT_TRUE(engine::ScriptHooks::drag("MainEngine", 1));
  float fastest = 0, closest = 300;
  for (int frame = 0; frame < 90 / kFrame && (fastest < kNearlyFullSpeedKmh || Ship().GetBoatSpeed() > kStoppedKmh);
       ++frame) {
    SteerFor(coast);
    Frames(1);
    fastest = std::max(fastest, Ship().GetBoatSpeed());
    closest = std::min(closest, ClearanceAhead());
  }
  EXPECT_GT(fastest, kNearlyFullSpeedKmh);
  EXPECT_LT(Ship().GetBoatSpeed(), kStoppedKmh) << "she has stopped";
  EXPECT_GT(closest, 0.5f) << "short of the land";
  RunFor(3);
  EXPECT_NE(voyage->inGameInterface->currentPriority(), kShallowWaterPriority) << "no banner once she lies still";
}

// Closing fast on land the banner stands, re-raised every two seconds; once the land
// is gone it comes down at the next look, not after its full five seconds.
TEST_P(HarbourVoyage, TheWarningGoesWithTheDanger) {
  engine::Transform& ship = *Ship().transform();
  engine::GameObject* shoal = engine::GameObject::Create("Shoal");
  shoal->SetLayer(engine::LayerMask::NameToLayer("Map"));
  shoal->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(40, 1, 1));  // above the hull, in the rays
  auto closeIn = [&](float seconds) {
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      shoal->transform()->SetRotation(ship.rotation());
      shoal->transform()->SetPosition(ship.position() + ship.forward() * 8.f + engine::Vector3(0, 1.5f, 0));
      Ship().rb->SetVelocity(ship.forward() * 2.f);
      Frames(1);
    }
  };
  closeIn(4.5f);
  EXPECT_GE(shallowWarnings.size(), 2u);
  EXPECT_EQ(voyage->inGameInterface->currentPriority(), kShallowWaterPriority);
  engine::DestroyImmediate(shoal);
  RunFor(2.1f);
  EXPECT_NE(voyage->inGameInterface->currentPriority(), kShallowWaterPriority);
}

INSTANTIATE_TEST_SUITE_P(HomePorts, HarbourVoyage, testing::Values("Rome", "Palermo"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
