#include <epoxy/gl.h>
// epoxy first: it must own the GL declarations.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/GLWindow.h"
#include "engine/app/WindowRunner.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenFixture.h"
#include "game/voyage/LevelManager.h"

namespace {

using Size = std::pair<int, int>;

// The real game in a window narrower than 4:3.
class Letterbox : public ScreenFixture, public testing::WithParamInterface<Size> {
 protected:
  void TearDown() override {
    engine::Renderer::Shutdown();
    window.reset();
    engine::Screen::SetSize(1920, 1080);
    ScreenFixture::TearDown();
  }

  // An offscreen window of the test's size, as a headless run with --size opens.
  bool OpenOffscreen() {
    const auto [width, height] = GetParam();
    for (bool es : {true, false})
      if (!window)
        window = engine::GLWindow::Open(
            {.title = "letterbox test", .width = width, .height = height, .offscreen = true, .tryES = es});
    if (!window || !engine::Renderer::Init(engine::RenderBackend::OpenGL)) return false;
    engine::Screen::SetSize(width, height);
    return true;
  }

  static const engine::ScreenArea& Area() { return engine::Screen::area(); }

  // The whole window as drawn, rows from the bottom as GL counts.
  static std::vector<uint8_t> DrawWindow() {
    engine::Renderer::DrawFrame(Area());
    std::vector<uint8_t> pixels(size_t(Area().windowWidth) * size_t(Area().windowHeight) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Area().windowWidth, Area().windowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  static const uint8_t* At(const std::vector<uint8_t>& window, int x, int y) {
    return &window[(size_t(y) * size_t(Area().windowWidth) + size_t(x)) * 4];
  }
  static bool Black(const uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

  // Pixels off black in the rows outside the game's band.
  static int LitOnTheBars(const std::vector<uint8_t>& window) {
    int lit = 0;
    for (int y = 0; y < Area().windowHeight; ++y) {
      if (y >= Area().y && y < Area().y + Area().height) continue;
      for (int x = 0; x < Area().windowWidth; ++x) lit += !Black(At(window, x, y));
    }
    return lit;
  }

  // The screenshot of the frame just drawn is the band alone, and it shows what a window
  // of the band's size shows (the dither follows the window's pixels, no more).
  static void ExpectTheBandAsAWindowOfItsOwn() {
    const auto band = engine::Renderer::ReadPixels();
    engine::Renderer::DrawFrame(engine::ScreenArea::Whole(Area().width, Area().height));
    const auto alone = engine::Renderer::ReadPixels();
    ASSERT_TRUE(band && alone);
    ASSERT_EQ(band->width, alone->width);
    ASSERT_EQ(band->height, alone->height);
    size_t off = 0;
    for (size_t i = 0; i < band->pixels.size(); i += 4)
      for (size_t c = 0; c < 3; ++c)
        if (std::abs(int(band->pixels[i + c]) - int(alone->pixels[i + c])) > 2) {
          ++off;
          break;
        }
    // A 3-D edge through a pixel's centre may round the other way at another window offset.
    EXPECT_LE(off, band->pixels.size() / 4 / 10000);
  }

  static engine::ui::Rect OnScreen(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) {
      ADD_FAILURE() << "no " << name;
      return {};
    }
    const auto g = engine::ui::RectTransform::Resolve(*object);
    return {engine::Vector2(g.toScreen * engine::Vector3(g.rect.min, 1)),
            engine::Vector2(g.toScreen * engine::Vector3(g.rect.max, 1))};
  }

  std::unique_ptr<engine::GLWindow> window;
};

// The band shows what a window of its own size would, at full and at half render
// resolution (the 3-D stage then stretched into the band).
TEST_P(Letterbox, TheTitleFillsACentredLandscapeBandBetweenBlackBars) {
  if (!OpenOffscreen()) GTEST_SKIP() << "no OpenGL ES 3.0 or OpenGL 3.3 context can be made here";
  const auto [width, height] = GetParam();
  EXPECT_EQ(Area().width, width);
  EXPECT_EQ(Area().height, width * 3 / 4);
  EXPECT_EQ(Area().y, (height - width * 3 / 4) / 2);
  BootToTitle();
  const int renderWidth = engine::Screen::renderWidth(), renderHeight = engine::Screen::renderHeight();
  for (int share : {1, 2}) {
    SCOPED_TRACE(share == 1 ? "full render resolution" : "half render resolution");
    engine::Screen::SetResolution(Area().width / share, Area().height / share, false);
    const auto shown = DrawWindow();
    EXPECT_EQ(LitOnTheBars(shown), 0);
    // The band's top is sky and its bottom the sea, edge to edge.
    const int top = Area().y + Area().height - 2, bottom = Area().y + 1;
    for (int x : {1, width / 2, width - 2}) {
      const uint8_t *sky = At(shown, x, top), *sea = At(shown, x, bottom);
      EXPECT_GT(sky[2], sky[0] + 30) << "sky at the band's top, x " << x;
      EXPECT_GT(sea[2], sea[0] + 20) << "sea at the band's bottom, x " << x;
    }
    ExpectTheBandAsAWindowOfItsOwn();
  }
  engine::Screen::SetResolution(renderWidth, renderHeight, false);
}

// The panel's corner parts lie inside the band, drawn as in a window of the band's size.
TEST_P(Letterbox, TheDrivingPanelKeepsToTheBand) {
  if (!OpenOffscreen()) GTEST_SKIP() << "no OpenGL ES 3.0 or OpenGL 3.3 context can be made here";
  BootToTitle();
  GameManager::Instance()->CancelInvoke("LoadGraphics");
  engine::SceneManager::LoadSceneNow("Game");
  ASSERT_TRUE(RunUntil([] { return LevelManager::Instance() && LevelManager::Instance()->inGameInterface; }, 5));
  RunFor(4);
  const auto shown = DrawWindow();
  EXPECT_EQ(LitOnTheBars(shown), 0);
  const engine::ui::Rect band{{0, 0}, {float(Area().width), float(Area().height)}};
  for (const char* name : {"PauseButton", "RadarScreen", "TurnLeft", "BackEngine", "Speed"}) {
    const engine::ui::Rect part = OnScreen(name);
    EXPECT_EQ(part.Intersect(band).width() * part.Intersect(band).height(), part.width() * part.height())
        << name << " reaches out of the band";
  }
  ExpectTheBandAsAWindowOfItsOwn();
}

INSTANTIATE_TEST_SUITE_P(Letterbox, Letterbox, testing::Values(Size{600, 800}, Size{1000, 1000}),
                         [](const testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The game in its own window, clicked through the window's events.
class LetterboxPointer : public Letterbox {
 protected:
  // Plays `body` in a real game window; false when none opens here.
  static bool InWindow(const std::function<void(const engine::WindowRunner::Step&)>& body) {
    const bool headless = engine::Application::isHeadless();
    const auto [width, height] = GetParam();
    const bool opened = engine::WindowRunner::RunSteps({"letterbox test", width, height}, [] {}, body);
    engine::Application::SetHeadless(headless);
    return opened;
  }
  // A press and a release at a window point (origin top-left); whether the game heard the press.
  static bool Click(const engine::WindowRunner::Step& step, engine::Vector2 at) {
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    step();
    const bool heard = engine::Input::GetMouseButton(0);
    Mouse(SDL_MOUSEBUTTONUP, at);
    step();
    return heard;
  }
  static void Mouse(Uint32 type, engine::Vector2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = int(at.x);
    event.button.y = int(at.y);
    SDL_PushEvent(&event);
  }
  // A band point (origin bottom-left) in the window's event coordinates.
  static engine::Vector2 WindowPoint(engine::Vector2 at) {
    return {at.x, float(Area().windowHeight) - (at.y + float(Area().y))};
  }
};

// A click in the band lands on the button under it; a press on a bar reaches nothing;
// a resized window moves the band.
TEST_P(LetterboxPointer, AClickOnTheBandHitsTheButtonThereAndOneOnABarNothing) {
  const bool opened = InWindow([this](const engine::WindowRunner::Step& step) {
    BootToTitle();
    const engine::ui::Rect newGame = OnScreen("NewGameButton");
    const engine::Vector2 centre = (newGame.min + newGame.max) * 0.5f;
    for (float y : {float(Area().windowHeight) - 2, 2.0f}) EXPECT_FALSE(Click(step, {centre.x, y})) << "bar at " << y;
    RunFor(1);
    EXPECT_EQ(CurrentPopupName(), "");
    EXPECT_TRUE(Click(step, WindowPoint(centre)));
    EXPECT_TRUE(RunUntil([] { return PopupUsable("MapPopup"); }, 2));

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 1000);
    step();
    EXPECT_EQ(Area().height, 750);
    EXPECT_EQ(Area().y, 125);
  });
  if (!opened) GTEST_SKIP() << "no window can be opened here";
}

INSTANTIATE_TEST_SUITE_P(Letterbox, LetterboxPointer, testing::Values(Size{600, 800}),
                         [](const testing::TestParamInfo<Size>&) { return "Portrait"; });

}  // namespace
