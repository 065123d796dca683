/*
 * Draws whole frames, reads them back and checks single pixels: the backdrop, the interface over
 * it, texture uploads, bad input and screenshots. Most tests build a DrawList2D, pass it to Draw
 * and look the pixels up with At, where row 0 is the top. The screenshot test goes through a file
 * on disk instead and decodes it again.
 */
#include "../TempFolder.h"
#include "GLFixture.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkyBackdrop.h"

using engine::Color;
using engine::DrawList2D;
using engine::GameObject;
using engine::Image;
using engine::Renderer;
using engine::SkyBackdrop;
using engine::Vector2;

namespace {

class RenderTest : public GLFixture {
 protected:
  static SkyBackdrop* Backdrop() { return GameObject::Create("Backdrop")->AddComponent<SkyBackdrop>(); }
};

INSTANTIATE_GL_CONTEXTS(RenderTest);

TEST_P(RenderTest, SkyAboveSeaBelowAndTheInterfaceOnTop) {
  Backdrop();
  DrawList2D list;
  // The clip is x, y, width and height, so it ends at x 60: of the quad from 20 to 100, pixel 40
  // shows and pixel 80 doesn't.
  list.PushClip({20, 20, 40, 40});
  list.AddQuad({20, 20}, {100, 60}, {0, 0}, {1, 1}, Color(1, 0, 0), nullptr);  // half of it clipped away
  list.PopClip();
  list.AddQuad({200, 100}, {260, 160}, {0, 0}, {1, 1}, Color::White(), Solid(0, 255, 0));
  list.AddQuad({270, 10}, {310, 30}, {0, 0}, {1, 1}, Color::White(), nullptr);
  // Covers just the left half of the white quad: half of 255 is left at x 280, and x 300 stays
  // pure white.
  list.AddQuad({270, 10}, {290, 30}, {0, 0}, {1, 1}, Color(1, 1, 1, 0.5f), Solid(0, 0, 0));
  const auto frame = Draw(list);
  ASSERT_TRUE(frame);

  const Rgb sky = At(*frame, 160, 4), sea = At(*frame, 160, 170);
  EXPECT_GT(sky.b, 130) << sky;
  EXPECT_GT(sky.b, sky.r + 40) << sky;
  EXPECT_LT(sea.luma() + 40, sky.luma()) << "sea " << sea << ", sky " << sky;
  EXPECT_GE(sea.b, sea.r) << sea;

  const Rgb red = At(*frame, 40, 40), clipped = At(*frame, 80, 40), green = At(*frame, 230, 130);
  EXPECT_TRUE(red.r > 240 && red.g < 15 && red.b < 15) << red;
  EXPECT_LT(clipped.r, 200) << "outside the clip rectangle: " << clipped;
  EXPECT_TRUE(green.g > 240 && green.r < 15 && green.b < 15) << green;

  const Rgb grey = At(*frame, 280, 20), white = At(*frame, 300, 20);
  EXPECT_NEAR(grey.g, 128, 2) << "half-transparent black over white";
  EXPECT_EQ(white.g, 255) << white;
}

TEST_P(RenderTest, HorizonSitsWhereTheBackdropPutsIt) {
  SkyBackdrop* backdrop = Backdrop();
  const DrawList2D none;
  // The horizon is a fraction of the height counted from the bottom, so at 0.9 row 100 is sea and
  // at 0.1 the same row is sky.
  backdrop->horizon = 0.9f;
  const Rgb low = At(*Draw(none), 160, 100);
  backdrop->horizon = 0.1f;
  const Rgb high = At(*Draw(none), 160, 100);
  EXPECT_LT(low.luma() + 30, high.luma()) << "sea " << low << " where sky " << high << " was";
}

TEST_P(RenderTest, TexturesFollowTheirPicture) {
  auto picture = Solid(0, 255, 0);
  // Captures picture by reference, so each call draws what the variable holds by then, in a new
  // list.
  auto drawn = [&] {
    DrawList2D list;
    list.AddQuad({0, 0}, {kWidth, kHeight}, {0, 0}, {1, 1}, Color::White(), picture);
    return At(*Draw(list), 160, 90);
  };
  EXPECT_EQ(drawn().g, 255);

  // Four pixels of four bytes; clearing bytes 1, 5, 9 and 13 removes the green.
  picture->pixels.assign(16, 255);
  for (int i = 0; i < 4; ++i) picture->pixels[size_t(i) * 4 + 1] = 0;  // magenta
  ++picture->revision;
  EXPECT_EQ(drawn().g, 0) << "a new revision is uploaded again";

  picture = Solid(0, 0, 255);  // the old picture is freed; the new one may reuse its address
  const Rgb blue = drawn();
  EXPECT_TRUE(blue.b == 255 && blue.r == 0) << blue;

  picture = std::make_shared<Image>();  // no pixels at all: drawn as white, with an error
  const Rgb white = drawn();
  EXPECT_TRUE(white.r == 255 && white.g == 255 && white.b == 255) << white;
  EXPECT_TRUE(engine::Log::Contains("can't be drawn", engine::LogLevel::Error));
}

TEST_P(RenderTest, AListThatPointsPastItsVerticesIsSkipped) {
  DrawList2D list;
  list.AddQuad({0, 0}, {kWidth, kHeight}, {0, 0}, {1, 1}, Color(1, 0, 0), nullptr);
  // Four vertices give valid indices 0 to 3; a single bad one is enough for the whole list to be
  // left out.
  list.indices.back() = 99;
  EXPECT_LT(At(*Draw(list), 160, 90).r, 200);
  EXPECT_TRUE(engine::Log::Contains("draw list", engine::LogLevel::Error));
}

TEST_P(RenderTest, CaptureNowSavesWhatIsOnScreen) {
  Backdrop();
  const int width = engine::Screen::width(), height = engine::Screen::height();
  // The capture takes its size from the Screen. The old size is put back before the first
  // assertion, since a failed ASSERT leaves the test at once.
  engine::Screen::SetSize(kWidth, kHeight);
  TempFolder folder;
  const std::string path = folder / "shots/Screenshot-0.png";
  const bool saved = engine::Screenshot::CaptureNow(path);
  engine::Screen::SetSize(width, height);
  ASSERT_TRUE(saved) << Errors();
  auto bytes = engine::FileSystem::ReadAll(path);
  ASSERT_TRUE(bytes);
  auto picture = Image::Decode(*bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, kWidth);
  EXPECT_EQ(picture->height, kHeight);
  EXPECT_GT(At(*picture, 160, 4).b, 130) << "the top row comes first in the file";
}

}  // namespace
