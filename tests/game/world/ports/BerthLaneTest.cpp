#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/docking/BerthLane.h"
#include "game/ship/BoatLoader.h"
#include "game/world/ports/PortsManager.h"
#include "game/world/terrain/LandMask.h"
#include "game/world/terrain/WorldMapTerrain.h"
#include "support/GameFixture.h"

namespace {

class BerthLaneTest : public GameFixture {
 protected:
  struct Size {
    float length = 0, beam = 0;
  };
  // The longest and the widest hull of the catalogue: every other ship's lane lies inside theirs.
  static Size LargestShip() {
    Size size;
    for (int i = 0; i < EnumCount<BoatName>(); ++i) {
      BoatLoader::Ship ship = BoatLoader::Instantiate(BoatName(i));
      if (!ship) continue;
      size.length = std::max(size.length, ship.engine->GetBoatDimmensionMare());
      size.beam = std::max(size.beam, ship.engine->GetBoatDimmensionMica());
      engine::DestroyImmediate(ship.engine->gameObject());
    }
    return size;
  }
};

// Every berth of the shipped places can be sailed into straight: no coast and no quay,
// pier or breakwater within the largest hull's reach along its lane, and the lane's mouth
// in water linked to the open sea.
TEST_F(BerthLaneTest, EveryBerthHasAClearApproachLaneFromOpenWater) {
  const Size ship = LargestShip();
  ASSERT_GT(ship.length, 5);
  const auto worldMap = engine::Resources::LoadTemplate("WorldMap/WorldMap");
  ASSERT_TRUE(worldMap);
  engine::GameObject* map = engine::Instantiate(*worldMap);
  auto* terrain = map->GetComponent<WorldMapTerrain>();
  auto* ports = engine::GameObject::Create("Voyage")->AddComponent<PortsManager>();
  ports->qualityOverride = QualityLevel::High;
  ports->Initialize(map->transform(), nullptr);
  const LandMask& land = LandMask::Get();
  for (int i = 0; i < EnumCount<AllPorts>(); ++i) {
    const AllPorts place = AllPorts(i);
    engine::Transform* berth = ports->GetParkingTransform(place);
    ASSERT_NE(berth, nullptr);
    ports->UpdatePorts(berth->position());
    terrain->SetFocus(berth);
    terrain->LoadNow();
    Frames(2);
    const BerthLane lane(berth->position(), berth->forward(), ship.length, ship.beam);
    const auto obstacle = lane.FirstObstacle();
    EXPECT_FALSE(obstacle) << EnumName(place) << ": the lane meets something at "
                           << (obstacle ? glm::distance(*obstacle, berth->position()) : 0) << " from the berth";
    const engine::Vector3 mouth = lane.Mouth();
    EXPECT_TRUE(land.IsWater(mouth.x, mouth.z) && land.ConnectedToOpenSea(mouth.x, mouth.z)) << EnumName(place);
  }
}

}  // namespace
