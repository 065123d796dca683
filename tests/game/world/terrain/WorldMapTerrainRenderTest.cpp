#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/world/terrain/WorldMapTerrain.h"
#include "support/RenderedGameFixture.h"

namespace {

using WorldMapTerrainRenderTest = RenderedGameFixture<320, 180>;

// From a ship's deck off Barcelona: sky above, the coast's sand and hills on the horizon to the
// right, the sea below.
TEST_F(WorldMapTerrainRenderTest, AShipSeesSkyCoastAndSea) {
  engine::SceneManager::LoadSceneNow("TerrainView");
  engine::GameObject* map = engine::GameObject::Find("WorldMap");
  ASSERT_NE(map, nullptr);
  map->GetComponent<WorldMapTerrain>()->LoadNow();
  Frames(2);
  auto frame = Draw();
  ASSERT_TRUE(frame);

  const Rgb sky = At(*frame, kWidth / 2, 10), sea = At(*frame, kWidth / 2, kHeight - 10);
  EXPECT_TRUE(sky.b > sky.r && sky.b > 150) << "sky " << sky.r << "," << sky.g << "," << sky.b;
  EXPECT_TRUE(sea.b > sea.r && sea.b < 140) << "sea " << sea.r << "," << sea.g << "," << sea.b;
  // Land is the only thing in view warmer than blue.
  int land = 0;
  for (int y = kHeight * 3 / 8; y < kHeight * 5 / 8; ++y)
    for (int x = kWidth / 2; x < kWidth; ++x) {
      const Rgb c = At(*frame, x, y);
      land += c.r + 8 >= c.b && c.g > c.b;
    }
  EXPECT_GT(land, kWidth * kHeight / 40) << "land pixels";
}

}  // namespace
