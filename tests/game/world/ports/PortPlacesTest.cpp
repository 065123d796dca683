#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Transform.h"
#include "game/world/terrain/LandMask.h"
#include "tests/game/world/ports/PortsFixture.h"

namespace {

// Every place of the shipped data: all 31, each point of it in open water. The berth, fuel and repair
// points lie inside the harbour basin with room for a ship 8 long; the points outside its mouth keep
// well clear of land.
TEST_F(PortsFixture, EveryPointOfEveryPlaceIsInOpenWaterClearOfLand) {
  const PortProperties properties = PortProperties::Load();
  ASSERT_EQ(int(properties.portList.size()), EnumCount<AllPorts>());
  PortsManager& ports = *engine::GameObject::Create("Voyage")->AddComponent<PortsManager>();
  ports.Initialize(engine::GameObject::Create("WorldMap")->transform(), properties);
  const LandMask& land = LandMask::Get();
  ASSERT_TRUE(land.IsLoaded());
  for (int i = 0; i < EnumCount<AllPorts>(); ++i) {
    const AllPorts place = AllPorts(i);
    const std::pair<engine::Transform*, float> points[] = {
        {ports.GetParkingTransform(place), 6},        {ports.GetFuelTransform(place), 6},
        {ports.GetRepairTransform(place), 6},         {ports.GetSOSTransform(place), 20},
        {ports.GetSelectMissionTransform(place), 20}, {ports.GetStartTransform(place), 20}};
    for (const auto& [point, clearance] : points) {
      ASSERT_NE(point, nullptr) << EnumName(place);
      const engine::Vector3 p = point->position();
      EXPECT_TRUE(land.IsWater(p.x, p.z)) << point->gameObject()->name();
      EXPECT_GE(land.DistanceToLand(p.x, p.z, 40), clearance) << point->gameObject()->name();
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
