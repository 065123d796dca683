#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "../EngineFixture.h"
#include "engine/app/GLWindow.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"

constexpr int kWidth = 320, kHeight = 180;

struct Rgb {
  int r, g, b;
  int luma() const { return (r * 3 + g * 6 + b) / 10; }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Draws offscreen (on Mesa's software rasteriser in CI), once on an OpenGL ES 3.0
// context and once on OpenGL 3.3 core; skips only when no GL context can be made.
class GLFixture : public EngineFixture, public testing::WithParamInterface<bool> {
 protected:
  static void TearDownTestSuite() {
    engine::Renderer::Shutdown();
    window.reset();
  }
  void SetUp() override {
    EngineFixture::SetUp();
    Open(GetParam());
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 or OpenGL 3.3 context can be made here";
    ASSERT_TRUE(drawing) << Errors();
  }

  static void Open(bool tryES) {
    if (window && openedWithES == tryES) return;
    TearDownTestSuite();
    window = engine::GLWindow::Open(
        {.title = "render test", .width = kWidth, .height = kHeight, .offscreen = true, .tryES = tryES});
    openedWithES = tryES;
    drawing = window && engine::Renderer::Init(engine::RenderBackend::OpenGL);
  }

  // A 2x2 picture of one opaque colour.
  static std::shared_ptr<engine::Image> Solid(uint8_t r, uint8_t g, uint8_t b) {
    auto image = std::make_shared<engine::Image>();
    image->width = image->height = 2;
    for (int i = 0; i < 4; ++i) image->pixels.insert(image->pixels.end(), {r, g, b, 255});
    return image;
  }

  // x, y from the top-left, as a player would point.
  static Rgb At(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
  }

  static std::shared_ptr<engine::Image> Draw(const engine::DrawList2D& list) {
    engine::Renderer::Draw(kWidth, kHeight, list);
    auto frame = engine::Renderer::ReadPixels();
    EXPECT_TRUE(frame && frame->width == kWidth && frame->height == kHeight);
    return frame;
  }

  static inline std::unique_ptr<engine::GLWindow> window;
  static inline bool openedWithES = false;
  static inline bool drawing = false;
};

// The contexts every GL test runs on.
#define INSTANTIATE_GL_CONTEXTS(Suite)                             \
  INSTANTIATE_TEST_SUITE_P(Contexts, Suite, testing::Values(true, false), \
                           [](const testing::TestParamInfo<bool>& info) { return info.param ? "ES3" : "GL33"; })
