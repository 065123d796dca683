/*
 * Checks how the world map streams land tiles around a moving focus, and that its colliders agree
 * with the tile data, the land mask and a ship's collision check. Each test instantiates the real
 * WorldMap template, moves a focus object, then calls LoadNow to settle loading at once or runs
 * frames to watch it spread out. The last test swaps in a small asset folder with broken tiles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/ship/DamageManager.h"
#include "game/world/terrain/LandMask.h"
#include "game/world/terrain/TerrainTile.h"
#include "game/world/terrain/WorldMapTerrain.h"
#include "support/GameFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Palermo's tile: x -2000..0, z 0..2000.
constexpr int kIx = 9, kIz = 5;

class WorldMapTerrainTest : public GameFixture {
 protected:
  // Has to run before FocusAt, which moves the focus object created here. The terrain follows that
  // object's transform, so moving it is how the tests steer streaming.
  WorldMapTerrain& Instantiate() {
    auto original = engine::Resources::LoadTemplate("WorldMap/WorldMap");
    EXPECT_TRUE(original);
    engine::GameObject* root = engine::Instantiate(*original);
    EXPECT_EQ(root->name(), "WorldMap");
    EXPECT_EQ(root->layer(), engine::LayerMask::NameToLayer("Map"));
    auto* terrain = root->GetComponent<WorldMapTerrain>();
    EXPECT_NE(terrain, nullptr);
    focus = engine::GameObject::Create("Focus");
    terrain->SetFocus(focus->transform());
    return *terrain;
  }
  void FocusAt(float x, float z) { focus->transform()->SetPosition({x, 0, z}); }

  engine::GameObject* focus = nullptr;
};

// Walks the focus east of the tile and back: it appears inside the load radius, stays until
// beyond the unload radius, and coming back between the radii does not bring it back.
TEST_F(WorldMapTerrainTest, TilesStreamWithHysteresis) {
  WorldMapTerrain& terrain = Instantiate();
  // Tiles and colliders are gained inside the radius but dropped only beyond radius plus margin.
  // Between the two the result depends on the previous step, so one terrain must go through all
  // the steps in order.
  const float view = terrain.viewRadius, viewOut = view + terrain.viewMargin;
  const float near = terrain.colliderRadius, nearOut = near + terrain.colliderMargin;
  struct Step {
    float east;  // distance from the tile's eastern edge
    bool loaded, collider;
  } steps[] = {
      {view - 10, true, false},     {near - 10, true, true},          {(near + nearOut) / 2, true, true},
      {nearOut + 10, true, false},  {(view + viewOut) / 2, true, false}, {viewOut + 10, false, false},
      {(view + viewOut) / 2, false, false}, {(near + nearOut) / 2, true, false}, {near - 10, true, true},
  };
  for (const Step& step : steps) {
    // The tile's eastern edge is x = 0, so the distance east is also the focus's x. At z = 1000,
    // halfway along the tile, its nearest point lies straight west.
    FocusAt(step.east, 1000);
    terrain.LoadNow();
    EXPECT_EQ(terrain.IsLoaded(kIx, kIz), step.loaded) << "at " << step.east;
    EXPECT_EQ(terrain.HasCollider(kIx, kIz), step.collider) << "at " << step.east;
  }
}

TEST_F(WorldMapTerrainTest, EachFrameBuildsAtMostItsShareOfTiles) {
  WorldMapTerrain& terrain = Instantiate();
  FocusAt(-1000, 1000);
  Frames(1);
  EXPECT_EQ(terrain.LoadedCount(), terrain.tilesPerFrame);
  // Forty more frames must be enough for streaming to finish: the LoadNow that follows has to find
  // nothing left to add.
  Frames(40);
  const int streamed = terrain.LoadedCount();
  terrain.LoadNow();
  EXPECT_EQ(terrain.LoadedCount(), streamed);
  EXPECT_GT(streamed, 4);
}

// The land check of a ship 10 units off a straight stretch of coast, bow to the shore, finds the
// land about 10 units ahead and cuts the engine toward it; the world shift carries the colliders along.
TEST_F(WorldMapTerrainTest, LandCheckRaysMeetTheCoastWhereItIs) {
  WorldMapTerrain& terrain = Instantiate();
  auto tile = TerrainTile::Load("WorldMap/tiles/9_5");
  ASSERT_TRUE(tile);
  // The longest coast segment of the tile, with its seaward normal (land lies on the left).
  Vector2 a(0), b(0);
  for (const auto& wall : tile->walls)
    for (size_t i = 0; i + 1 < wall.size(); ++i)
      if (glm::length(wall[i + 1] - wall[i]) > glm::length(b - a)) a = wall[i], b = wall[i + 1];
  ASSERT_GT(glm::length(b - a), 30.f);
  // A quarter turn clockwise gives the side away from land: along (0, 1) yields seaward (1, 0).
  const Vector2 along = glm::normalize(b - a), seaward(along.y, -along.x);
  const Vector2 shore = tile->origin + (a + b) * 0.5f;
  const Vector2 ship = shore + seaward * 10.f;
  // This point is 30 units from the shore; water there confirms that the normal points out to sea
  // before the ship relies on it.
  ASSERT_TRUE(LandMask::Get().IsWater(ship.x + seaward.x * 20, ship.y + seaward.y * 20));

  // The second pass moves map, focus and boat by the same offset, so the expected answers stay the
  // same.
  for (const Vector3 shift : {Vector3(0), Vector3(-3000, 0, 5000)}) {
    terrain.transform()->SetPosition(shift);
    FocusAt(ship.x + shift.x, ship.y + shift.z);
    terrain.LoadNow();
    Frames(1);  // colliders take their place in the physics step
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    boat->transform()->SetPosition(Vector3(ship.x, 0, ship.y) + shift);
    // Yaw is measured from +z towards +x, hence x before y: seaward (1, 0) gives -90 degrees, a
    // bow pointing along -x at the land.
    const float yaw = glm::degrees(std::atan2(-seaward.x, -seaward.y));
    boat->transform()->SetRotation(engine::EulerToQuaternion({0, yaw, 0}));
    DamageManager damage;
    damage.distance = 300;
    const InputLimitation limits = damage.CheckCollisions(*boat->transform(), boat->transform()->forward() * 2.f);
    EXPECT_EQ(limits.frontPower, 0) << "world shifted by " << shift.x << ", " << shift.z;
    EXPECT_EQ(limits.backPower, 1);
    engine::RaycastHit hit;
    const Vector3 bow = boat->transform()->position() + Vector3(0, 1.5f, 0);
    ASSERT_TRUE(engine::Physics::Raycast(bow, boat->transform()->forward(), 300, engine::LayerMask::GetMask("Map"), hit));
    EXPECT_NEAR(hit.distance, 10, 1.5);
  }
}

TEST_F(WorldMapTerrainTest, ABadTileIsLoggedAndLeftEmpty) {
  std::ifstream maskFile(std::string(MN_DEFAULT_ASSETS_DIR) + "/WorldMap/landmask.png", std::ios::binary);
  const std::string mask((std::istreambuf_iterator<char>(maskFile)), {});
  // UseAssets switches the asset root, so the template and mask are read from the default folder
  // first. Each tile fails in its own way: 9_5 is cut-off JSON, 8_5 has triangle index 7 with only
  // three vertex numbers, 7_5 is listed without a file, and "x" names no tile indices.
  UseAssets({
      {"WorldMap/WorldMap.json", *engine::ResourcePath::ReadText("WorldMap/WorldMap")},
      {"WorldMap/landmask.png", mask},
      {"WorldMap/tiles/index.json", R"({"tileSize": 2000, "origin": [-20000, -10000], "tiles": ["9_5", "8_5", "7_5", "x"]})"},
      {"WorldMap/tiles/9_5.json", R"({"tile": [9, 5], "origin": [-2000, 0], "size": 2000, "vertices": [0, 0, 0, 5, 1],)"},
      {"WorldMap/tiles/8_5.json", R"({"tile": [8, 5], "origin": [-4000, 0], "size": 2000, "vertices": [0, 0, 0], "triangles": [0, 0, 7]})"},
  });
  WorldMapTerrain& terrain = Instantiate();
  FocusAt(-3000, 1000);
  terrain.LoadNow();
  EXPECT_FALSE(terrain.IsLoaded(9, 5));
  EXPECT_FALSE(terrain.IsLoaded(8, 5));
  EXPECT_TRUE(Logged("WorldMap/tiles/9_5", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("WorldMap/tiles/8_5\": triangles[2]", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("WorldMap/tiles/7_5", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("tiles[3]", engine::LogLevel::Error));
  terrain.LoadNow();  // reported once, not every frame
  EXPECT_EQ(LoggedCount("WorldMap/tiles/9_5"), 1);
}

}  // namespace
