#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "support/RenderedGameFixture.h"

namespace {

class MarkerRingRenderTest : public RenderedGameFixture<480, 270> {
 protected:
  // Whether some pixel near the screen point glows green, as the job board's ring does.
  static bool GreenNear(const engine::Image& image, const engine::Vector3& screen) {
    const int cx = int(screen.x), cy = kHeight - 1 - int(screen.y);
    for (int y = std::max(0, cy - 3); y <= std::min(kHeight - 1, cy + 3); ++y)
      for (int x = std::max(0, cx - 3); x <= std::min(kWidth - 1, cx + 3); ++x) {
        const Rgb c = At(image, x, y);
        if (c.g >= c.b && c.g > c.r + 60) return true;  // green to cyan; foam is white, sea blue
      }
    return false;
  }
};

// Seen from a ship's deck on a swell, the job board's ring is a whole green circle: no crest
// hides part of it, and its glow is its own colour, not white like the foam.
TEST_F(MarkerRingRenderTest, TheJobRingShowsWholeAndGreenAboveTheWaves) {
  engine::SceneManager::LoadSceneNow("PortView");
  // The voyage's swell: its water at the highest quality heaves the most.
  engine::GameObject* water = engine::GameObject::Find("Water");
  ASSERT_NE(water, nullptr);
  water->GetComponent<engine::MeshRenderer>()->material()->SetFloat("_WaveHeight", 0.4f);
  const auto marker = engine::Resources::LoadTemplate("Utils/SelectMissionPoint");
  ASSERT_TRUE(marker);
  engine::GameObject* ring = engine::Instantiate(*marker);
  ring->transform()->SetPosition({0, 0, 0});
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  camera->transform()->SetPosition({0, 2.5f, -9});
  camera->transform()->LookAt({0, 0, 0});
  for (const float seconds : {1.f, 2.3f, 3.7f}) {  // three moments of the swell
    Frames(int(seconds * 20));
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    int lit = 0;
    const int sectors = 16;
    for (int i = 0; i < sectors; ++i) {
      const float a = 6.2831853f * float(i) / sectors;
      lit += GreenNear(*frame, camera->WorldToScreenPoint({2 * std::cos(a), 0.25f, 2 * std::sin(a)}));
    }
    EXPECT_GE(lit, sectors - 1) << "at " << seconds << " s only " << lit << " of " << sectors << " sectors glow";
  }
}

}  // namespace
