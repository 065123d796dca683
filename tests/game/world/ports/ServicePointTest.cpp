/*
 * Checks when a port's service marker reacts to a ship, using the whole booted game. SetUp boots,
 * brings Kavala into range and leaves the ship 50 units away, outside the marker. The tests then
 * move the ship and read the current port from the game status to learn whether the marker fired.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/ports/ServicePoint.h"
#include "tests/game/world/ports/PortsFixture.h"

namespace {

// The mission marker at Kavala, and a ship-sized ball on the "Boat" layer sailing about.
class ServicePointTest : public PortsFixture {
 protected:
  void SetUp() override {
    PortsFixture::SetUp();
    Boot();
    Frames(90);  // past the start-up scene change
    ports = &Manager({{"Kavala", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    ports->UpdatePorts({0, 0, 0});
    Frames(2);
    ship = engine::GameObject::Create("Ship");
    ship->SetLayer(engine::LayerMask::NameToLayer("Boat"));
    ship->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    SailTo(50);
  }

  // Returns null if no marker is found below the mission point, so tests assert on it before use.
  ServicePoint* Marker() const {
    return ports->GetSelectMissionTransform(AllPorts::Kavala)->gameObject()->GetComponentInChildren<ServicePoint>();
  }

  // The ship jumps straight to x, so nothing between the old and new positions is tested.
  void SailTo(float x) {
    ship->transform()->SetPosition({x, 0, 0});
    Frames(30);  // longer than one 0.3 s check
  }

  // Each entry is seen by the current port moving from Rome to the marker's place.
  bool FiredOnArrivalAt(float x) {
    // Resetting to Rome keeps a "Kavala" left by an earlier entry from passing as a new one.
    Status().SetCurrentPort("Rome");
    SailTo(x);
    return Status().GetCurrentPort() == "Kavala";
  }

  PortsManager* ports = nullptr;
  engine::GameObject* ship = nullptr;
};

TEST_F(ServicePointTest, FiresOncePerEntry) {
  ASSERT_NE(Marker(), nullptr);
  EXPECT_TRUE(FiredOnArrivalAt(0.5f));
  EXPECT_FALSE(FiredOnArrivalAt(0.6f)) << "still inside: no second popup";
  SailTo(40);
  EXPECT_TRUE(FiredOnArrivalAt(0.5f)) << "back in after leaving";
}

// Switching the marker off and on must not scale its radius again: it stays 3 after four rounds.
// The ball's radius is 0.1, so at 3.3 its near edge is at 3.2, still outside; at 2.8 it is inside.
TEST_F(ServicePointTest, MissionMarkerReachesOneAndAHalfTimesItsRadiusAfterManyVisits) {
  ServicePoint* marker = Marker();
  ASSERT_NE(marker, nullptr);
  ASSERT_EQ(marker->type, ServicesPointType::SelectMission);
  for (int visit = 0; visit < 4; ++visit) {
    marker->gameObject()->SetActive(false);
    marker->gameObject()->SetActive(true);
  }
  EXPECT_FLOAT_EQ(marker->DetectionRadius(), 3);
  EXPECT_FALSE(FiredOnArrivalAt(3.3f));
  EXPECT_TRUE(FiredOnArrivalAt(2.8f));
}

// The place must not be worked out from the object's name, which is changed here before the ship
// arrives.
TEST_F(ServicePointTest, KnowsItsPlaceWhateverItIsCalled) {
  ServicePoint* marker = Marker();
  ASSERT_NE(marker, nullptr);
  marker->gameObject()->SetName("Mission_Point_Odd");
  EXPECT_TRUE(FiredOnArrivalAt(0.5f));
}

}  // namespace
