/*
 * Checks the land meshes of the world map tiles against their index and against the coastline
 * polygons. The fixture reads the index afresh for the test, which then opens the tiles the index
 * names, one after another. Each tile must pass its own checks of name, origin, vertices,
 * triangles and walls, while its area is added to a running sum. That sum is compared with the
 * polygons' land area last, once the tiles are all in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "WorldMapData.h"
#include "engine/resources/ResourcePath.h"

namespace {

nlohmann::json ReadTile(const std::string& name) {
  // Parsing runs without exceptions: broken JSON gives a discarded value and a missing file a null
  // one. Neither is an object, so the callers' is_object() check catches both.
  auto text = engine::ResourcePath::ReadText("WorldMap/tiles/" + name);
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

class WorldMapTilesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(map.IsLoaded()) << map.Error();
    index = ReadTile("index");
    ASSERT_TRUE(index.is_object());
    ASSERT_FALSE(index["tiles"].empty());
  }
  const WorldMapData& map = WorldMapData::Get();
  nlohmann::json index;
};

// Per tile: the mesh is well formed, lies inside the tile, faces up, meets the sea at height 0
// wherever a coast wall runs; together the tiles cover exactly the land of the polygons.
TEST_F(WorldMapTilesTest, TilesAreWellFormedAndCoverTheLand) {
  const double size = index["tileSize"], eps = 0.05;
  double coveredArea = 0;
  for (const auto& entry : index["tiles"]) {
    std::string name = entry;
    auto tile = ReadTile(name);
    ASSERT_TRUE(tile.is_object()) << name;
    // A tile at [2, 3] must be called "2_3" and start at the index's origin plus 2 and 3 tile
    // sizes.
    EXPECT_EQ(name, std::to_string(tile["tile"][0].get<int>()) + "_" + std::to_string(tile["tile"][1].get<int>()));
    EXPECT_DOUBLE_EQ(tile["origin"][0].get<double>(), index["origin"][0].get<double>() + tile["tile"][0].get<int>() * size) << name;
    EXPECT_DOUBLE_EQ(tile["origin"][1].get<double>(), index["origin"][1].get<double>() + tile["tile"][1].get<int>() * size) << name;

    std::vector<double> v = tile["vertices"];
    std::vector<int> tris = tile["triangles"];
    ASSERT_EQ(v.size() % 3, 0u) << name;
    ASSERT_EQ(tris.size() % 3, 0u) << name;
    std::set<std::pair<double, double>> shore;
    for (size_t i = 0; i < v.size(); i += 3) {
      ASSERT_TRUE(v[i] >= -eps && v[i] <= size + eps && v[i + 2] >= -eps && v[i + 2] <= size + eps) << name << " vertex " << i / 3;
      ASSERT_TRUE(std::isfinite(v[i + 1]) && v[i + 1] >= 0) << name << " vertex " << i / 3;
      // Shore points are kept as exact doubles, so a wall point must repeat a vertex's x and z to
      // the last digit; eps does not apply here.
      if (v[i + 1] == 0) shore.insert({v[i], v[i + 2]});
    }
    for (size_t t = 0; t < tris.size(); t += 3) {
      for (int k = 0; k < 3; ++k) ASSERT_TRUE(tris[t + k] >= 0 && 3u * tris[t + k] < v.size()) << name;
      const double* a = &v[3 * tris[t]];
      const double* b = &v[3 * tris[t + 1]];
      const double* c = &v[3 * tris[t + 2]];
      // With x and z as (0,0), (0,1), (1,0) the cross product is 0 * 0 - 1 * 1 = -1: clockwise
      // from above, adding 0.5 to the area. A triangle with no area gives 0 and fails too.
      double cross = (b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2]);
      ASSERT_LT(cross, 0) << name << " triangle " << t / 3 << " is not clockwise from above";
      coveredArea -= cross / 2;
    }
    for (const auto& wall : tile["walls"]) {
      // A wall is a flat list of x, z pairs, so 4 numbers make the shortest one, with two points.
      ASSERT_GE(wall.size(), 4u) << name;
      for (size_t i = 0; i + 1 < wall.size(); i += 2)
        EXPECT_TRUE(shore.count({wall[i].get<double>(), wall[i + 1].get<double>()})) << name << " wall point without a shore vertex";
    }
  }
  // Overlaps count twice and gaps not at all, so either one moves the sum away from the polygons'
  // area; 0.2 percent is allowed.
  EXPECT_NEAR(coveredArea, map.LandArea(), map.LandArea() * 0.002);
}

}  // namespace
