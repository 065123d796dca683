#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/world/terrain/LandMask.h"
#include "tests/game/world/ports/PortsFixture.h"

namespace {

// Every place of the shipped data: all 31, each point of it in clear, open water.
TEST_F(PortsFixture, EveryPointOfEveryPlaceIsInOpenWaterClearOfLand) {
  const PortProperties properties = PortProperties::Load();
  ASSERT_EQ(int(properties.portList.size()), EnumCount<AllPorts>());
  PortsManager& ports = *engine::GameObject::Create("Voyage")->AddComponent<PortsManager>();
  ports.Initialize(engine::GameObject::Create("WorldMap")->transform(), properties);
  const LandMask& land = LandMask::Get();
  ASSERT_TRUE(land.IsLoaded());
  for (int i = 0; i < EnumCount<AllPorts>(); ++i) {
    const AllPorts place = AllPorts(i);
    for (engine::Transform* point : {ports.GetParkingTransform(place), ports.GetFuelTransform(place),
                                     ports.GetRepairTransform(place), ports.GetSOSTransform(place),
                                     ports.GetSelectMissionTransform(place), ports.GetStartTransform(place)}) {
      ASSERT_NE(point, nullptr) << EnumName(place);
      const engine::Vector3 p = point->position();
      EXPECT_TRUE(land.IsWater(p.x, p.z)) << point->gameObject()->name();
      EXPECT_GE(land.DistanceToLand(p.x, p.z, 40), 20) << point->gameObject()->name();
      EXPECT_TRUE(land.ConnectedToOpenSea(p.x, p.z)) << point->gameObject()->name();
    }
  }
}

TEST_F(PortsFixture, EveryPlaceHasALayoutAndItsTemplatesExist) {
  for (const PortSettings& settings : PortProperties::Load().portList) {
    const auto layout = PortGraphics::Load("PortFiles/" + settings.portName);
    ASSERT_TRUE(layout) << settings.portName;
    EXPECT_FALSE(layout->lowBuildings.empty()) << settings.portName;
    for (const auto* list : PortsManager::ListsFor(*layout, QualityLevel::High))
      for (const Building& b : *list)
        EXPECT_TRUE(engine::Resources::HasTemplate("Buildings/" + b.prefabName)) << b.prefabName;
  }
}

}  // namespace
