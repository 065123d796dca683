/*
 * Checks that a picture written as PNG decodes to the same pixels, that unusable pictures and
 * destinations fail with a message, and that a capture request is answered even when no frame is
 * drawn. Writing is direct and returns its result at once, while a capture only reports through
 * its callback, so that test has to run frames before looking at the answer.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "../TempFolder.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

using engine::Image;
using engine::Screenshot;

namespace {

using ScreenshotTest = EngineFixture;

TEST_F(ScreenshotTest, PngRoundTripKeepsEveryPixel) {
  Image image;
  image.width = 3;
  image.height = 2;
  // Four bytes a pixel, red and blue differing in each: pixel 5 is 200, 7, 250, 255. Swapped
  // channels or reordered pixels would therefore show.
  for (int i = 0; i < 6; ++i) image.pixels.insert(image.pixels.end(), {uint8_t(i * 40), 7, uint8_t(255 - i), 255});
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(Screenshot::WritePng(image, folder / "a/b/shot.png", &error)) << error;
  auto back = Image::Decode(*engine::FileSystem::ReadAll(folder / "a/b/shot.png"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->pixels, image.pixels);
}

TEST_F(ScreenshotTest, BadPicturesAndPlacesFailWithAReason) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(Screenshot::WritePng(Image{}, folder / "empty.png", &error));
  EXPECT_FALSE(error.empty());
  Image pixel;
  pixel.width = pixel.height = 1;
  pixel.pixels = {1, 2, 3, 255};
  // Cleared so the message from the empty picture can't satisfy the next check.
  error.clear();
  EXPECT_FALSE(Screenshot::WritePng(pixel, "/proc/no-such-place/shot.png", &error));
  EXPECT_FALSE(error.empty());
}

// Without a GL context nothing is drawn: the request is answered, not left hanging.
TEST_F(ScreenshotTest, WithNothingDrawnACaptureReportsFailure) {
  ASSERT_EQ(engine::Renderer::backend(), engine::RenderBackend::Null);
  TempFolder folder;
  int answers = 0;
  // Starts true, so the final check passes only if the callback really delivered false.
  bool written = true;
  Screenshot::Capture(folder / "shot.png", [&](bool ok) {
    ++answers;
    written = ok;
  });
  engine::Renderer::RenderFrame(64, 64);
  // A second frame would expose a request that stays queued and is answered again.
  engine::Renderer::RenderFrame(64, 64);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(written);
  EXPECT_FALSE(engine::FileSystem::Exists(folder / "shot.png"));
  EXPECT_TRUE(engine::Log::Contains("not saved", engine::LogLevel::Error));
}

}  // namespace
