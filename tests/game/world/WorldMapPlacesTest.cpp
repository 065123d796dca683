#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WorldMapData.h"
#include "game/core/enums/AllPorts.h"

namespace {

class WorldMapPlacesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(map.IsLoaded()) << map.Error(); }
  static WorldMapData::Point Position(const nlohmann::json& place) {
    return {place["position"][0].get<double>(), place["position"][2].get<double>()};
  }
  const WorldMapData& map = WorldMapData::Get();
};

TEST_F(WorldMapPlacesTest, EveryPlaceOfTheEnumIsListedInOrderWithACountry) {
  const std::set<std::string> countries{"None", "France", "Italy", "Spain", "Greece", "Oriental"};
  const auto& places = map.Places()["places"];
  ASSERT_EQ(static_cast<int>(places.size()), EnumCount<AllPorts>());
  for (int i = 0; i < EnumCount<AllPorts>(); ++i) {
    EXPECT_EQ(places[i]["name"], std::string(EnumName(static_cast<AllPorts>(i))));
    EXPECT_TRUE(countries.count(places[i]["country"].get<std::string>())) << places[i]["name"];
    EXPECT_TRUE(places[i]["oilRig"].is_boolean()) << places[i]["name"];
  }
}

// A port sits at its harbour mouth; a rig stands far enough out that its larger show range
// never takes in a coast.
TEST_F(WorldMapPlacesTest, PortsLieNearLandAndRigsFarOut) {
  for (const auto& place : map.Places()["places"]) {
    auto p = Position(place);
    std::string name = place["name"];
    EXPECT_FALSE(map.IsLandPolygon(p)) << name;
    EXPECT_FALSE(map.IsLandMask(p)) << name;
    if (place["oilRig"].get<bool>())
      EXPECT_GE(map.DistanceToCoast(p), 500.0) << name;
    else
      EXPECT_LE(map.DistanceToCoast(p), 300.0) << name;
  }
}

TEST_F(WorldMapPlacesTest, EveryPlaceIsReachableFromTheOpenSea) {
  auto reached = map.WaterReachableFrom(map.Project(18.0, 35.5));
  for (const auto& place : map.Places()["places"]) EXPECT_TRUE(map.Reached(reached, Position(place))) << place["name"];
}

// The seaward direction is a unit vector matching its yaw, and a ship leaving along it clears the
// harbour: open water for its first 100 units (Split looks into the channel between the islands).
TEST_F(WorldMapPlacesTest, SeawardDirectionLeadsOutToOpenWater) {
  for (const auto& place : map.Places()["places"]) {
    std::string name = place["name"];
    double dx = place["seaward"][0], dz = place["seaward"][1];
    double yaw = place["seawardYaw"].get<double>() * M_PI / 180;
    EXPECT_NEAR(dx, std::sin(yaw), 1e-3) << name;
    EXPECT_NEAR(dz, std::cos(yaw), 1e-3) << name;
    auto p = Position(place);
    for (double s = 10; s <= 100; s += 10) {
      WorldMapData::Point ahead{p.x + dx * s, p.z + dz * s};
      ASSERT_FALSE(map.IsLandPolygon(ahead)) << name << " meets land " << s << " units out";
    }
  }
}

}  // namespace
