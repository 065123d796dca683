/*
 * Reads the texture and the sprite of each flag from the game's resources, decodes them and checks
 * size, alpha and colour pixel by pixel. The tests get their pictures from one loader, which
 * records a test failure and returns null when reading or decoding fails, so a caller tests the
 * pointer before using it. Sample points in the colour table are fractions of the picture, so one
 * table serves both sizes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/resources/ResourcePath.h"
#include "game/core/enums/FlagsEnum.h"

namespace {

using Rgba = std::array<int, 4>;

struct Kind {
  const char* folder;
  int width;
  int height;
};

constexpr Kind kTexture{"FlagsTextures/", 256, 160};
constexpr Kind kSprite{"FlagsSprites/", 192, 128};

std::shared_ptr<engine::Image> Load(const Kind& kind, std::string_view flag) {
  const std::string name = kind.folder + std::string(flag);
  std::string error;
  const auto bytes = engine::ResourcePath::ReadBytes(name, &error);
  if (!bytes) {
    ADD_FAILURE() << name << ": " << error;
    return nullptr;
  }
  auto image = engine::Image::Decode(*bytes, &error);
  if (!image) ADD_FAILURE() << name << ": " << error;
  return image;
}

Rgba At(const engine::Image& image, int x, int y) {
  // Pixels are stored row after row, four bytes each: (2, 1) in a 256-wide texture starts at byte
  // (1 * 256 + 2) * 4 = 1032. Nothing checks the range, so x and y must lie inside the picture.
  const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Fractions must be at least 0 and below 1, since 1.0 would give a column or row just past the
// end. The product is cut down: 0.378 is column 96 of a texture and 72 of a sprite.
Rgba AtFraction(const engine::Image& image, double fx, double fy) {
  return At(image, static_cast<int>(fx * image.width), static_cast<int>(fy * image.height));
}

TEST(FlagPictures, EveryFlagHasAnOpaqueTextureAndARoundedSprite) {
  for (std::string_view flag : EnumTraits<FlagsEnum>::names) {
    SCOPED_TRACE(std::string(flag));
    const auto texture = Load(kTexture, flag);
    const auto sprite = Load(kSprite, flag);
    // Load has already recorded the failure, so the remaining flags still get their turn; a failed
    // ASSERT below ends the whole test instead.
    if (!texture || !sprite) continue;
    ASSERT_EQ(texture->width, kTexture.width);
    ASSERT_EQ(texture->height, kTexture.height);
    ASSERT_EQ(sprite->width, kSprite.width);
    ASSERT_EQ(sprite->height, kSprite.height);

    for (size_t i = 3; i < texture->pixels.size(); i += 4) ASSERT_EQ(texture->pixels[i], 255) << "pixel " << i / 4;

    const int w = sprite->width, h = sprite->height;
    // The point (2, 2) shows that the rounding cuts deeper than the outermost pixel.
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {2, 2}})
      EXPECT_EQ(At(*sprite, x, y)[3], 0) << "corner " << x << "," << y;
    for (auto [x, y] : {std::pair{w / 2, 0}, {0, h / 2}, {w / 2, h / 2}, {w - 1, h / 2}, {w / 2, h - 1}})
      EXPECT_EQ(At(*sprite, x, y)[3], 255) << "edge or centre " << x << "," << y;
  }
}

TEST(FlagPictures, SpriteRimIsDarkerThanTheFlagInside) {
  // This flag is white at the top middle, so a darker row 0 can only come from the rim.
  const auto sprite = Load(kSprite, "Japan");
  ASSERT_TRUE(sprite);
  const Rgba rim = At(*sprite, sprite->width / 2, 0);
  const Rgba inside = At(*sprite, sprite->width / 2, 3);
  EXPECT_EQ(inside, (Rgba{255, 255, 255, 255}));
  for (int c = 0; c < 3; ++c) {
    EXPECT_LT(rim[c], inside[c]);
    EXPECT_GT(rim[c], 128) << "the rim stays subtle";
  }
}

struct Spot {
  const char* flag;
  double fx, fy;
  Rgba color;
};

// Places where a swapped stripe, a mirrored layout or a wrong shade shows at once.
constexpr Spot kSpots[] = {
    {"Germany", 0.5, 0.15, {0x00, 0x00, 0x00, 255}},  {"Germany", 0.5, 0.5, {0xDD, 0x00, 0x00, 255}},
    {"Germany", 0.5, 0.85, {0xFF, 0xCE, 0x00, 255}},  {"Japan", 0.5, 0.5, {0xBC, 0x00, 0x2D, 255}},
    {"Japan", 0.12, 0.15, {0xFF, 0xFF, 0xFF, 255}},   {"Ukraine", 0.5, 0.25, {0x00, 0x57, 0xB7, 255}},
    {"Ukraine", 0.5, 0.75, {0xFF, 0xD7, 0x00, 255}},  {"Ireland", 0.15, 0.5, {0x16, 0x9B, 0x62, 255}},
    {"Ireland", 0.85, 0.5, {0xFF, 0x88, 0x3E, 255}},  {"Poland", 0.5, 0.25, {0xFF, 0xFF, 0xFF, 255}},
    {"Poland", 0.5, 0.75, {0xDC, 0x14, 0x3C, 255}},   {"Russia", 0.5, 0.5, {0x00, 0x39, 0xA6, 255}},
    {"Czech", 0.1, 0.5, {0x11, 0x45, 0x7E, 255}},     {"Denmark", 0.378, 0.15, {0xFF, 0xFF, 0xFF, 255}},
    {"Denmark", 0.15, 0.15, {0xC8, 0x10, 0x2E, 255}}, {"Tarvik", 0.12, 0.15, {0x0B, 0x1E, 0x33, 255}},
};

TEST(FlagPictures, StripesAndFieldsHaveTheirColoursInBothPictures) {
  for (const Kind& kind : {kTexture, kSprite}) {
    for (const Spot& spot : kSpots) {
      const auto image = Load(kind, spot.flag);
      if (!image) continue;
      const Rgba got = AtFraction(*image, spot.fx, spot.fy);
      // Alpha is compared too. A channel may be off by 2: 0xDD is 221, so 219 to 223 pass.
      for (int c = 0; c < 4; ++c)
        EXPECT_LE(std::abs(got[c] - spot.color[c]), 2)
            << kind.folder << spot.flag << " at " << spot.fx << "," << spot.fy << " channel " << c;
    }
  }
}

}  // namespace
