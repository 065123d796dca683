#include "../TempFolder.h"
#include "GLFixture.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Screenshot.h"

using engine::Color;
using engine::DrawList2D;
using engine::Image;

namespace {

class TextureUploadTest : public GLFixture {
 protected:
  // The bytes of a PNG file of one colour, as a picture resource would be read.
  static std::vector<uint8_t> PngOf(uint8_t r, uint8_t g, uint8_t b) {
    Image image;
    image.width = image.height = 4;
    for (int i = 0; i < 16; ++i) image.pixels.insert(image.pixels.end(), {r, g, b, 255});
    TempFolder folder;
    std::string error;
    EXPECT_TRUE(engine::Screenshot::WritePng(image, folder / "picture.png", &error)) << error;
    return engine::FileSystem::ReadAll(folder / "picture.png").value_or(std::vector<uint8_t>{});
  }

  // The picture over the whole frame on black, tinted, read in the middle.
  static Rgb Drawn(const std::shared_ptr<Image>& picture, Color tint = Color::White()) {
    DrawList2D list;
    list.AddQuad({0, 0}, {kWidth, kHeight}, {0, 0}, {1, 1}, Color(0, 0, 0), nullptr);
    list.AddQuad({0, 0}, {kWidth, kHeight}, {0, 0}, {1, 1}, tint, picture);
    return At(*Draw(list), kWidth / 2, kHeight / 2);
  }
};

INSTANTIATE_GL_CONTEXTS(TextureUploadTest);

TEST_P(TextureUploadTest, AnOpenedFileLetsItsRowsGoOnceUploadedAndDrawsAgainOnANewRenderer) {
  const auto picture = Image::Open(PngOf(250, 120, 10));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 4);
  EXPECT_TRUE(picture->pixels.empty());
  for (int renderer = 0; renderer < 2; ++renderer) {
    const Rgb seen = Drawn(picture);
    EXPECT_TRUE(seen.r == 250 && seen.g == 120 && seen.b == 10) << seen << " on renderer " << renderer;
    EXPECT_TRUE(picture->decoded.empty()) << "the GPU holds the only decoded copy";
    engine::Renderer::Shutdown();  // a restarted renderer decodes the file's bytes again
    ASSERT_TRUE(engine::Renderer::Init(engine::RenderBackend::OpenGL));
  }
  EXPECT_EQ(Errors(), "");
}

TEST_P(TextureUploadTest, BrokenFilesAreRefusedWithTheReason) {
  std::vector<uint8_t> cut = PngOf(0, 0, 255);
  cut.resize(cut.size() / 2);  // the header says 4x4, the pixels are gone
  for (const auto& bytes : {std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'}, cut}) {
    std::string error;
    EXPECT_FALSE(Image::Open(bytes, &error));
    EXPECT_FALSE(error.empty());
  }
}

// One byte a pixel is white at that alpha, tinted like any picture: how glyph coverage draws.
TEST_P(TextureUploadTest, AnAlphaPictureDrawsAsWhiteAtItsAlpha) {
  struct Case {
    uint8_t alpha;
    Color tint;
    Rgb expected;
  };
  const Case cases[] = {
      {255, Color::White(), {255, 255, 255}},
      {128, Color::White(), {128, 128, 128}},
      {0, Color::White(), {0, 0, 0}},
      {255, Color(1, 0.5f, 0), {255, 128, 0}},
  };
  for (const Case& c : cases) {
    auto picture = std::make_shared<Image>();
    picture->width = picture->height = 2;
    picture->channels = 1;
    picture->pixels.assign(4, c.alpha);
    const Rgb seen = Drawn(picture, c.tint);
    EXPECT_NEAR(seen.r, c.expected.r, 2) << int(c.alpha) << ": " << seen;
    EXPECT_NEAR(seen.g, c.expected.g, 2) << int(c.alpha) << ": " << seen;
    EXPECT_NEAR(seen.b, c.expected.b, 2) << int(c.alpha) << ": " << seen;
  }
}

}  // namespace
