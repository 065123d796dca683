#include <gtest/gtest.h>

#include <memory>

#include "engine/app/GLWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "game/world/terrain/WorldMapTerrain.h"
#include "support/GameFixture.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;

struct Rgb {
  int r, g, b;
};

Rgb At(const engine::Image& image, int x, int y) {
  const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
  return {p[0], p[1], p[2]};
}

class WorldMapTerrainRenderTest : public GameFixture {
 protected:
  static void TearDownTestSuite() {
    engine::Renderer::Shutdown();
    window.reset();
  }
  void SetUp() override {
    GameFixture::SetUp();
    if (!window) {
      for (bool es : {true, false})
        if (!window) window = engine::GLWindow::Open({.title = "terrain", .width = kWidth, .height = kHeight, .offscreen = true, .tryES = es});
      if (window && !engine::Renderer::Init(engine::RenderBackend::OpenGL)) window.reset();
    }
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 or OpenGL 3.3 context can be made here";
    engine::Screen::SetSize(kWidth, kHeight);
  }
  static inline std::unique_ptr<engine::GLWindow> window;
};

// From a ship's deck off Barcelona: sky above, the coast's sand and hills on the horizon to the
// right, the sea below.
TEST_F(WorldMapTerrainRenderTest, AShipSeesSkyCoastAndSea) {
  engine::SceneManager::LoadSceneNow("TerrainView");
  engine::GameObject* map = engine::GameObject::Find("WorldMap");
  ASSERT_NE(map, nullptr);
  map->GetComponent<WorldMapTerrain>()->LoadNow();
  Frames(2);
  engine::Renderer::RenderFrame(kWidth, kHeight);
  auto frame = engine::Renderer::ReadPixels();
  ASSERT_TRUE(frame && frame->width == kWidth && frame->height == kHeight);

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
