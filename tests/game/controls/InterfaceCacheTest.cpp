#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/controls/AccelerationScript.h"
#include "game/controls/InGameInterface.h"
#include "game/voyage/LevelManager.h"
#include "support/RenderedGameFixture.h"

namespace {

class InterfaceCacheTest : public RenderedGameFixture<640, 360> {
 protected:
  void TearDown() override {
    engine::Renderer::SetInterfaceCaching(true);
    RenderedGameFixture::TearDown();
  }

  // The frame with the kept interface against the same frame with the interface drawn
  // afresh: the largest difference of a channel, and how much of the kept one was redrawn.
  static int KeptAgainstFresh(float& redrawn) {
    const auto kept = Draw();
    redrawn = engine::Renderer::stats().interfaceRedrawn;
    engine::Renderer::SetInterfaceCaching(false);
    const auto fresh = Draw();
    engine::Renderer::SetInterfaceCaching(true);
    Draw();  // whole again, so the next change is drawn into it piece by piece
    int largest = 0;
    for (size_t i = 0; kept && fresh && i < kept->pixels.size(); ++i)
      largest = std::max(largest, std::abs(int(kept->pixels[i]) - int(fresh->pixels[i])));
    return largest;
  }

  static engine::Vector2 Centre(const char* name) {
    const auto g = engine::ui::RectTransform::Resolve(*engine::GameObject::Find(name));
    return engine::ui::Affine::Point(g.toScreen, g.rect.center());
  }
};

// Everything that moves on the driving panel is changed in turn; the kept interface must
// show each change exactly as a fresh one does (up to the picture's rounding).
TEST_F(InterfaceCacheTest, TheKeptInterfaceShowsEveryChangeOfTheDrivingPanel) {
  engine::SceneManager::LoadSceneNow("Game");
  Frames(120);
  ASSERT_TRUE(LevelManager::Instance() && LevelManager::Instance()->boatEngine);
  auto* hud = engine::FindObjectOfType<InGameInterface>();
  ASSERT_TRUE(hud && engine::GameObject::Find("HornButton") && engine::GameObject::Find("CameraButton"));
  Draw();
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"full ahead: the lever, then the dials, figures and radar under way",
       [&] {
         hud->GetMainEngienScript()->GetComponent<engine::ui::Slider>()->SetValue(1);
         Frames(180);
       }},
      {"a message shows", [] { InGameInterface::TriggerShowTextEvent("Dock area", 1, false, SoundNames::MessageBoard); }},
      {"a button held down", [] { engine::ui::EventSystem::Get().PointerDown(-1, Centre("HornButton")); }},
      {"the button let go", [] { engine::ui::EventSystem::Get().PointerUp(-1, Centre("HornButton")); }},
      {"a button switched off",
       [] { engine::GameObject::Find("CameraButton")->GetComponent<engine::ui::Button>()->SetInteractable(false); }},
      {"the message gone", [] { Frames(6 * 60); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Frames(12);  // tints and fades run their course
    float redrawn = 1;
    EXPECT_LE(KeptAgainstFresh(redrawn), 3);
    EXPECT_LT(redrawn, 1) << "the kept interface was drawn again only where it changed";
  }
}

}  // namespace
