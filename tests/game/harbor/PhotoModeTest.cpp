#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/GLWindow.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/harbor/HarborFixture.h"
#include "game/harbor/MakeScreenshot.h"
#include "game/harbor/ShareScreenshot.h"

namespace {

namespace fs = std::filesystem;

class PhotoMode : public HarborFixture {
 protected:
  void SetUp() override {
    HarborFixture::SetUp();
    setenv("XDG_PICTURES_DIR", (fs::path(data.path()) / "Pictures").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_PICTURES_DIR");
    HarborFixture::TearDown();
    engine::Renderer::SetContextProvider({});
    if (!window_) return;
    engine::Renderer::Shutdown();
    window_.reset();
  }
  // Captures draw offscreen, as a headless run of the game does.
  bool DrawOffscreen() {
    engine::Renderer::SetContextProvider([this] {
      const engine::ScreenArea& area = engine::Screen::area();
      window_ = engine::GLWindow::Open(
          {.title = "photo test", .width = area.windowWidth, .height = area.windowHeight, .offscreen = true});
      return bool(window_);
    });
    return engine::Renderer::EnsureOpenGL();
  }
  std::unique_ptr<engine::GLWindow> window_;
  static fs::path Shot(int n) {
    return fs::path(engine::Application::persistentDataPath()) / ("Screenshot-" + std::to_string(n) + ".png");
  }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  // Taps the shutter and waits for the preview (or the viewfinder, if it comes back).
  static void Shutter(LevelManager& level) {
    ASSERT_TRUE(Tap("TakeScreenshot"));
    engine::Renderer::RenderFrame(engine::Screen::area());  // the frame the game would draw
    for (int i = 0; i < 30 && !Shown(level.ShareScreenshotInterface.get()); ++i) Frames(1);
  }
  LevelManager& EnterPhotoMode() {
    LevelManager& level = SailOpenSea();
    OpenHarbor();
    if (!Tap("PhotoButton")) throw std::runtime_error("no photo button");
    WaitFor<InGameInterface>("InGameInterface");
    return level;
  }
};

// From the harbor's photo button: the ship lies frozen under a viewfinder with the camera
// number and no driving widgets; a capture that cannot be written brings the viewfinder
// back; the viewfinder's back button is the way to the harbor and then to sea.
TEST_F(PhotoMode, TheViewfinderOverTheFrozenShipLeadsBackThroughTheHarbor) {
  LevelManager& level = EnterPhotoMode();
  MakeScreenshot* viewfinder = level.makeScreenshot.get();
  ASSERT_TRUE(Shown(viewfinder));
  EXPECT_FALSE(Shown(level.ShareScreenshotInterface.get()));
  EXPECT_EQ(viewfinder->cameraNumberText->text(), "CAMERA 1");
  EXPECT_FALSE(Interactable("AncoraButton")) << "the driving widgets are out of the picture";
  EXPECT_TRUE(level.doNotResume && level.isPaused) << "the ship stays frozen";
  ASSERT_TRUE(Tap("CameraButton"));
  Frames(2);
  EXPECT_EQ(viewfinder->cameraNumberText->text(), "CAMERA 2");

  Shutter(level);  // nothing is drawn in this run, so nothing is written
  EXPECT_TRUE(Shown(viewfinder));
  EXPECT_FALSE(Shown(level.ShareScreenshotInterface.get()));

  ASSERT_TRUE(Tap("PauseButton"));
  WaitFor<HarborInterface>("HarborInterface");
  EXPECT_FALSE(level.doNotResume) << "the harbor menu ends the photo mode";
  ASSERT_TRUE(Tap("ReturnButton"));
  WaitFor<InGameInterface>("InGameInterface");
  Frames(5);
  EXPECT_FALSE(level.isPaused) << "back at sea the voyage sails on";
  EXPECT_FALSE(level.makeScreenshot) << "no viewfinder at sea";
}

// Drawn offscreen: each picture is previewed, then discarded, kept or shared, and the
// viewfinder comes back; a kept picture is never overwritten by the next one.
TEST_F(PhotoMode, APictureIsPreviewedThenDiscardedKeptOrShared) {
  LevelManager& level = EnterPhotoMode();
  if (!DrawOffscreen()) GTEST_SKIP() << "no OpenGL context can be made here";
  Shutter(level);
  ASSERT_TRUE(fs::exists(Shot(0)));
  ASSERT_TRUE(Shown(level.ShareScreenshotInterface.get()));
  EXPECT_FALSE(Shown(level.makeScreenshot.get())) << "the viewfinder is not in the picture";
  EXPECT_TRUE(level.ShareScreenshotInterface->displayImage->sprite()) << "the preview shows the capture";

  ASSERT_TRUE(Tap("DiscardButton"));
  Frames(2);
  EXPECT_FALSE(fs::exists(Shot(0)));
  EXPECT_TRUE(Shown(level.makeScreenshot.get()));
  EXPECT_FALSE(Shown(level.ShareScreenshotInterface.get()));

  Shutter(level);
  ASSERT_TRUE(Tap("SaveButton"));
  Frames(2);
  EXPECT_TRUE(fs::exists(Shot(0)));
  EXPECT_TRUE(fs::exists(fs::path(data.path()) / "Pictures" / "MareNostrum-1.png")) << "kept in the pictures folder";
  EXPECT_TRUE(Shown(level.makeScreenshot.get()));

  Shutter(level);
  EXPECT_TRUE(fs::exists(Shot(1))) << "the kept picture is not overwritten";
  ASSERT_TRUE(Tap("ShareButton"));
  Frames(2);
  EXPECT_TRUE(Logged("Screenshot-1.png"));
  EXPECT_TRUE(Shown(level.makeScreenshot.get()));
  EXPECT_FALSE(Shown(level.ShareScreenshotInterface.get()));
}

}  // namespace
