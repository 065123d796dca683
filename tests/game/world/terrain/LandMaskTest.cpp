/*
 * Checks the land mask, a raster that answers whether a point is land, how far the nearest land is
 * and whether its water joins the open sea. Known points and the shipped places are compared with
 * the map data, which also turns longitude and latitude into world units. The last test covers a
 * mask that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "../WorldMapData.h"
#include "engine/core/Log.h"
#include "game/world/terrain/LandMask.h"

namespace {

// With both flags false the point is water that does not join the open sea, like the Gulf of Suez.
struct Known {
  const char* name;
  double lon, lat;
  bool land, openSea;
};

// Geography a sailor knows, at points well away from any coast.
TEST(LandMaskTest, KnowsLandSeaAndWhichWaterLinksToTheOpenSea) {
  const WorldMapData& map = WorldMapData::Get();
  ASSERT_TRUE(map.IsLoaded()) << map.Error();
  const LandMask& mask = LandMask::Get();
  ASSERT_TRUE(mask.IsLoaded());
  const Known cases[] = {
      {"middle of Sicily", 14.2, 37.5, true, false},
      {"middle of Sardinia", 9.0, 40.0, true, false},
      {"Tyrrhenian Sea", 12.5, 40.0, false, true},
      {"Adriatic", 15.0, 43.0, false, true},
      {"Sea of Marmara", 28.0, 40.7, false, true},
      {"Black Sea", 31.0, 43.0, false, true},
      {"Bay of Biscay, cut off by Spain", -4.25, 45.3, false, false},
      {"Gulf of Suez, no canal", 32.6, 29.4, false, false},
  };
  for (const Known& k : cases) {
    const auto p = map.Project(k.lon, k.lat);
    const float x = float(p.x), z = float(p.z);
    EXPECT_EQ(mask.IsLand(x, z), k.land) << k.name;
    EXPECT_EQ(mask.IsWater(x, z), !k.land) << k.name;
    EXPECT_EQ(mask.ConnectedToOpenSea(x, z), k.openSea) << k.name;
    if (k.land) {
      // A point on land has distance exactly 0, whatever the cap.
      EXPECT_EQ(mask.DistanceToLand(x, z, 300), 0) << k.name;
    }
  }
}

// Ports sit 20 units or more off the coast and rigs far out; the raster's distance must agree
// with the exact coastline to about a cell.
TEST(LandMaskTest, DistanceToLandMatchesTheCoastlineAtEveryPlace) {
  const WorldMapData& map = WorldMapData::Get();
  ASSERT_TRUE(map.IsLoaded()) << map.Error();
  const LandMask& mask = LandMask::Get();
  // DistanceToLand does not look beyond the cap, so the exact distance is cut to it before
  // comparing: a rig 500 units out is expected to read 300.
  const float cap = 300;
  for (const auto& place : map.Places()["places"]) {
    const float x = place["position"][0], z = place["position"][2];
    const double exact = map.DistanceToCoast({x, z});
    const float measured = mask.DistanceToLand(x, z, cap);
    EXPECT_NEAR(measured, std::min(exact, double(cap)), 1.5 * mask.cellSize()) << place["name"];
    EXPECT_TRUE(mask.ConnectedToOpenSea(x, z)) << place["name"];
  }
}

TEST(LandMaskTest, AMissingOrBrokenMaskIsLoggedAndReadsAsOpenWater) {
  // One name stands for a missing resource, the other for one that is no mask. Both must still
  // give an object that can be queried, as the result is used without a null check.
  for (const std::string resource : {"WorldMap/no_such_mask", "WorldMap/places"}) {
    engine::Log::Clear();
    auto mask = LandMask::Load(resource);
    EXPECT_TRUE(engine::Log::Contains(resource, engine::LogLevel::Error)) << resource;
    EXPECT_FALSE(mask->IsLand(-1500, 0)) << resource;
    EXPECT_TRUE(mask->ConnectedToOpenSea(-1500, 0)) << resource;
    // With no land to find, the distance comes back as the cap itself.
    EXPECT_EQ(mask->DistanceToLand(-1500, 0, 120), 120) << resource;
  }
}

}  // namespace
