#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/world/ports/PortsManager.h"
#include "game/world/terrain/WorldMapTerrain.h"
#include "support/RenderedGameFixture.h"

namespace {

// What a pixel shows, told apart by colour alone.
struct Census {
  int water = 0;     // deep blue
  int land = 0;      // sand, scrub and pine: warmer than blue
  int painted = 0;   // terracotta roofs, red cranes and lighthouse bands
  int concrete = 0;  // quays, walls and white houses: bright and without hue
};

class PortRenderTest : public RenderedGameFixture<640, 360> {
 protected:
  // Barcelona's harbour seen from a ship's deck at the start point, looking at the berth.
  std::shared_ptr<engine::Image> LookAtBarcelona(bool withBuildings) {
    engine::SceneManager::LoadSceneNow("PortView");
    const auto worldMap = engine::Resources::LoadTemplate("WorldMap/WorldMap");
    EXPECT_TRUE(worldMap);
    if (!worldMap) return nullptr;
    engine::GameObject* map = engine::Instantiate(*worldMap);
    auto* ports = engine::GameObject::Create("Voyage")->AddComponent<PortsManager>();
    ports->qualityOverride = QualityLevel::High;
    ports->Initialize(map->transform(), nullptr);
    engine::Transform* berth = ports->GetParkingTransform(AllPorts::Barcelona);
    engine::Transform* start = ports->GetStartTransform(AllPorts::Barcelona);
    if (withBuildings) ports->UpdatePorts(berth->position());
    engine::Transform& eye = *engine::Camera::main()->transform();
    eye.SetPosition(start->position() + engine::Vector3(0, 2, 0));
    eye.LookAt(berth->position() + engine::Vector3(0, 1.5f, 0));
    Frames(2);
    map->GetComponent<WorldMapTerrain>()->LoadNow();
    Frames(10);
    return Draw();
  }

  static Census Count(const engine::Image& image, int top, int bottom) {
    Census census;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < image.width; ++x) {
        const Rgb c = At(image, x, y);
        const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        census.water += c.b > c.r + 30 && c.b < 170;
        census.land += c.r + 8 >= c.b && c.g > c.b && high - low > 25 && c.r < c.g + 40;
        census.painted += c.r > c.g + 45 && c.r > c.b + 45;
        census.concrete += high - low < 18 && low > 110;
      }
    return census;
  }
};

TEST_F(PortRenderTest, FromTheDeckTheHarbourShowsSeaLandAndBuildings) {
  const auto bare = LookAtBarcelona(false);
  const auto built = LookAtBarcelona(true);
  ASSERT_TRUE(bare && built);
  const Census below = Count(*built, kHeight * 3 / 4, kHeight);
  EXPECT_GT(below.water, kWidth * kHeight / 8) << "sea in the lower quarter";
  // The band around the horizon, where the coast and the harbour stand.
  const Census before = Count(*bare, kHeight / 3, kHeight * 2 / 3);
  const Census after = Count(*built, kHeight / 3, kHeight * 2 / 3);
  EXPECT_GT(after.land, kWidth * 4) << "the hills behind the town";
  EXPECT_GT(after.painted, before.painted + 600) << "roofs, cranes and lighthouse";
  EXPECT_GT(after.concrete, before.concrete + 1500) << "quays, breakwaters and walls";
}

}  // namespace
