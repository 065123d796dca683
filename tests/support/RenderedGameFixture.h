#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/app/GLWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "support/GameFixture.h"

// The real game drawn offscreen at a small size: one GL context for the whole suite,
// the tests skipped where none can be made.
template <int Width, int Height>
class RenderedGameFixture : public GameFixture {
 protected:
  static constexpr int kWidth = Width, kHeight = Height;

  struct Rgb {
    int r, g, b;
  };

  static void TearDownTestSuite() {
    engine::Renderer::Shutdown();
    window.reset();
  }

  void SetUp() override {
    GameFixture::SetUp();
    if (!window) {
      for (bool es : {true, false})
        if (!window)
          window = engine::GLWindow::Open(
              {.title = "render test", .width = kWidth, .height = kHeight, .offscreen = true, .tryES = es});
      if (window && !engine::Renderer::Init(engine::RenderBackend::OpenGL)) window.reset();
    }
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 or OpenGL 3.3 context can be made here";
    engine::Screen::SetSize(kWidth, kHeight);
  }

  // The frame as the player would see it now.
  static std::shared_ptr<engine::Image> Draw() {
    engine::Renderer::RenderFrame(kWidth, kHeight);
    auto frame = engine::Renderer::ReadPixels();
    EXPECT_TRUE(frame && frame->width == kWidth && frame->height == kHeight);
    return frame;
  }

  static Rgb At(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
  }

  static inline std::unique_ptr<engine::GLWindow> window;
};
