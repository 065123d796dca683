#include <gtest/gtest.h>

#include "WorldMapData.h"

namespace {

struct GeoPoint {
  const char* what;
  double lon;
  double lat;
};

class WorldMapGeographyTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(map.IsLoaded()) << map.Error(); }
  WorldMapData::Point At(const GeoPoint& g) const { return map.Project(g.lon, g.lat); }
  const WorldMapData& map = WorldMapData::Get();
};

TEST_F(WorldMapGeographyTest, IslandsAreLandInPolygonsAndMask) {
  const GeoPoint islands[] = {
    {"Sicily", 14.2, 37.55}, {"Crete", 24.9, 35.25}, {"Cyprus", 33.1, 35.0},
    {"Sardinia", 9.0, 40.1}, {"Corsica", 9.1, 42.15}, {"Mallorca", 2.95, 39.6},
  };
  for (const auto& island : islands) {
    EXPECT_TRUE(map.IsLandPolygon(At(island))) << island.what;
    EXPECT_TRUE(map.IsLandMask(At(island))) << island.what;
  }
}

// Along the strait's axis a ship keeps well clear of both shores.
TEST_F(WorldMapGeographyTest, GibraltarIsOpenWaterAtItsNarrowest) {
  const GeoPoint axis[] = {{"west", -5.75, 35.93}, {"Tarifa", -5.6, 35.96}, {"narrows", -5.5, 35.97}, {"east", -5.35, 36.02}};
  for (const auto& p : axis) {
    EXPECT_FALSE(map.IsLandPolygon(At(p))) << p.what;
    EXPECT_GT(map.DistanceToCoast(At(p)), 40.0) << p.what;
  }
}

// Each pair of seas is joined only through its strait, so the flood fill must pass the strait.
TEST_F(WorldMapGeographyTest, StraitsJoinTheirSeas) {
  struct Join {
    const char* strait;
    GeoPoint from;
    GeoPoint to;
  };
  const Join joins[] = {
    {"Bosporus", {"Marmara", 28.5, 40.75}, {"Black Sea", 30.5, 42.5}},
    {"Dardanelles", {"Aegean", 25.0, 39.0}, {"Marmara", 28.5, 40.75}},
    {"Gibraltar", {"Alboran", -3.5, 36.2}, {"Gulf of Cadiz", -7.0, 36.5}},
  };
  for (const auto& join : joins) {
    auto reached = map.WaterReachableFrom(At(join.from));
    EXPECT_TRUE(map.Reached(reached, At(join.to))) << join.strait;
  }
}

// The mask is the polygons rasterised: away from the coast the two always agree.
TEST_F(WorldMapGeographyTest, MaskAgreesWithPolygonsAwayFromTheCoast) {
  int compared = 0;
  for (double x = -19900; x < 20000; x += 397) {
    for (double z = -9900; z < 10000; z += 401) {
      WorldMapData::Point p{x, z};
      if (map.DistanceToCoast(p) < 30) continue;
      ++compared;
      ASSERT_EQ(map.IsLandPolygon(p), map.IsLandMask(p)) << "at x=" << x << " z=" << z;
    }
  }
  EXPECT_GT(compared, 4000);
}

}  // namespace
