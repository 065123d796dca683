#include "UIFixture.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShape.h"

using engine::DrawList2D;
using engine::Vector2;
using engine::ui::SpriteLibrary;
using engine::ui::SpriteShape;

namespace ui = engine::ui;

namespace {

class ImageTrimTest : public UIFixture {
 protected:
  static size_t Triangles(const DrawList2D& list) { return list.indices.size() / 3; }
  static float Area(const DrawList2D& list) {
    float area = 0;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
      const Vector2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                    c = list.vertices[list.indices[i + 2]].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }

  static bool Inside(const DrawList2D& list, Vector2 p) {
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
      const Vector2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                    c = list.vertices[list.indices[i + 2]].position;
      auto side = [&](Vector2 u, Vector2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
      const float d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
      if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
    }
    return false;
  }

  // Texels with any ink whose centre no drawn triangle covers (the image is drawn one texel a pixel).
  static int UncoveredInk(const DrawList2D& list, const engine::Image& picture, Vector2 topLeft) {
    int missed = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        if (picture.pixels[(size_t(y) * picture.width + x) * 4 + 3] > 0 &&
            !Inside(list, topLeft + Vector2(float(x) + 0.5f, float(y) + 0.5f)))
          ++missed;
    return missed;
  }
};

// Simple images leave out the clear corners and middles of their sprites, and never a texel with ink.
TEST_F(ImageTrimTest, SimpleImagesDrawOnlyWhereTheirSpriteHasInk) {
  struct Case {
    const char* sprite;
    float hollow;
    float mostDrawn;  // share of the quad's area
  };
  const Case cases[] = {
      {"gen:circle?radius=32&border=0", 0, 0.9f},    // corners left out
      {"gen:circle?radius=32&border=4", 0, 0.5f},    // a ring: its middle too
      {"gen:circle?radius=32&border=30", 0, 0.9f},   // a middle too small to be worth a hole
      {"gen:gradient?size=64", 0, 1},                // ink everywhere: the whole quad
      {"gen:shadow?radius=32&blur=12", 0, 0.9f},     // a soft shadow fades out before the corners
      {"gen:shadow?radius=32&blur=12", 0.6f, 0.7f},  // a face above hides its middle
  };
  const auto canvas = MakeCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    const auto sprite = SpriteLibrary::Load(c.sprite);
    ASSERT_TRUE(sprite);
    ui::Image* image = Box(canvas, c.sprite, sprite->size);
    image->SetType(ui::Image::Type::Simple);
    image->SetSprite(c.sprite);
    image->SetHollow(c.hollow);
    const DrawList2D list = Draw();
    EXPECT_LE(Area(list), c.mostDrawn * sprite->size.x * sprite->size.y + 1);
    const Vector2 screen(engine::Screen::width(), engine::Screen::height());
    if (c.hollow > 0)
      EXPECT_FALSE(Inside(list, screen * 0.5f));
    else
      EXPECT_EQ(UncoveredInk(list, *sprite->image, (screen - sprite->size) * 0.5f), 0);
    engine::DestroyImmediate(image->gameObject());
  }
}

// An outline's clear middle patch is left out of a 9-slice; a filled panel keeps it.
TEST_F(ImageTrimTest, SlicedOutlinesSkipTheirClearMiddle) {
  ui::Image* image = Box(MakeCanvas(), "panel", {400, 200});
  image->SetType(ui::Image::Type::Sliced);
  image->SetSprite("gen:rounded?radius=24&border=3");
  EXPECT_EQ(Triangles(Draw()), 16u);
  image->SetSprite("gen:rounded?radius=24&border=0");
  EXPECT_EQ(Triangles(Draw()), 18u);
}

// Pictures that can't be measured (a region outside them, missing pixels, nothing inked) trim
// nothing or draw nothing, and never read past their pixels.
TEST_F(ImageTrimTest, OddPicturesAreMeasuredSafely) {
  engine::Image picture;
  picture.width = picture.height = 8;
  picture.pixels.assign(8 * 8 * 4, 0);
  const SpriteShape clear = SpriteShape::Measure(picture, {0, 0}, {8, 8});
  EXPECT_GE(clear.clearInside, clear.clearOutside) << "nothing inked: nothing to draw";
  const SpriteShape outside = SpriteShape::Measure(picture, {20, 20}, {8, 8});
  picture.pixels.resize(10);
  const SpriteShape truncated = SpriteShape::Measure(picture, {0, 0}, {8, 8});
  for (const SpriteShape& shape : {outside, truncated}) {
    EXPECT_EQ(shape.clearInside, 0);
    EXPECT_GT(shape.clearOutside, 1.5f);
  }
}

}  // namespace
