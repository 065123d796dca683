#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/platform/FileSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"

using engine::ui::Font;
using engine::ui::FontAtlas;

namespace {

std::unique_ptr<Font> Sans() {
  auto bytes = engine::FileSystem::ReadAll("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  std::string error;
  return bytes ? Font::FromBytes(*bytes, &error) : nullptr;
}

// Ink somewhere inside the glyph's own box of the picture.
bool Inked(const engine::Image& picture, const FontAtlas::Glyph& glyph) {
  for (int y = 0; y < int(glyph.size.y); ++y)
    for (int x = 0; x < int(glyph.size.x); ++x)
      if (picture.pixels[size_t(glyph.atlasPosition.y + float(y)) * size_t(picture.width) +
                         size_t(glyph.atlasPosition.x + float(x))] > 0)
        return true;
  return false;
}

// Each size's picture holds the glyphs asked for, inked where they are, a byte a texel, and is
// little taller than they need: text sizes the whole Latin range, large sizes only what they show.
TEST(FontAtlasTest, PicturesHoldTheirGlyphsAndLittleElse) {
  const auto font = Sans();
  ASSERT_TRUE(font);
  struct Case {
    int pixelSize;
    int tallest;  // the picture's height at most
  };
  for (const Case c : {Case{14, 64}, Case{40, 200}, Case{120, 240}}) {
    SCOPED_TRACE(c.pixelSize);
    FontAtlas& atlas = font->Atlas(c.pixelSize);
    for (const char32_t code : std::u32string_view(U"Ahoy, 0123 KN \u00e9\u00df")) {
      const FontAtlas::Glyph* glyph = atlas.Find(code);
      ASSERT_TRUE(glyph) << int(code);
      const auto picture = atlas.texture();
      ASSERT_EQ(picture->channels, 1);
      ASSERT_EQ(picture->pixels.size(), size_t(picture->width) * size_t(picture->height));
      EXPECT_LE(glyph->atlasPosition.x + glyph->size.x, float(picture->width));
      EXPECT_LE(glyph->atlasPosition.y + glyph->size.y, float(picture->height));
      if (glyph->size.x > 0) EXPECT_TRUE(Inked(*picture, *glyph)) << int(code);
    }
    EXPECT_LE(atlas.texture()->height, c.tallest);
  }
}

// A glyph baked after the picture went out changes it, so the renderer uploads it again.
TEST(FontAtlasTest, AGlyphBakedLaterIsUploadedAgain) {
  const auto font = Sans();
  ASSERT_TRUE(font);
  for (const int pixelSize : {20, 120}) {
    FontAtlas& atlas = font->Atlas(pixelSize);
    atlas.Find('A');
    const auto before = atlas.texture();
    const uint32_t revision = before->revision;
    ASSERT_TRUE(atlas.Find(U'\u0416'));  // Cyrillic, never baked ahead
    const auto after = atlas.texture();
    EXPECT_TRUE(after != before || after->revision != revision) << pixelSize;
  }
}

}  // namespace
