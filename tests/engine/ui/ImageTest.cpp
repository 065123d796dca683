/*
 * Checks the geometry an image element produces, without looking at rendered pixels. Each test
 * sets properties on the one image the fixture creates, calls Draw for a fresh draw list, and
 * examines its triangles, vertex positions, texture or colours. Expected positions follow from the
 * image being 400x200 in the middle of the screen. Group opacity is checked through vertex alpha
 * and through nothing being drawn at all.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteLibrary.h"

using engine::DrawList2D;
using engine::Vector2;
using engine::ui::FillMethod;
using engine::ui::SpriteLibrary;

namespace ui = engine::ui;

namespace {

constexpr const char* kRounded = "gen:rounded?radius=24";

class ImageTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // Covers x 760 to 1160 and y 440 to 640, the numbers the position checks below rely on.
    image = Box(MakeCanvas(), "image", {400, 200});
  }
  static size_t Triangles(const DrawList2D& list) { return list.indices.size() / 3; }

  ui::Image* image = nullptr;
};

TEST_F(ImageTest, EachKindBuildsItsTriangles) {
  struct Case {
    const char* what;
    ui::Image::Type type;
    const char* sprite;
    FillMethod method;
    float amount;
    size_t triangles;
  };
  // A sliced image has nine patches of two triangles, 18 in all, or one quad when the sprite has
  // no border. A radial fill is a fan from the centre with one triangle more than the corners it
  // has swept past: 0.25 passes one corner and gives 2, 0.6 passes two and gives 3, a full turn
  // passes four and gives 5.
  const Case cases[] = {
      {"simple colour", ui::Image::Type::Simple, "", FillMethod::Horizontal, 1, 2},
      {"sliced", ui::Image::Type::Sliced, kRounded, FillMethod::Horizontal, 1, 18},
      {"sliced without a border", ui::Image::Type::Sliced, "gen:gradient", FillMethod::Horizontal, 1, 2},
      {"bar half full", ui::Image::Type::Filled, "", FillMethod::Horizontal, 0.5f, 2},
      {"bar empty", ui::Image::Type::Filled, "", FillMethod::Vertical, 0, 0},
      {"radial eighth", ui::Image::Type::Filled, "", FillMethod::Radial360, 0.125f, 1},
      {"radial quarter", ui::Image::Type::Filled, "", FillMethod::Radial360, 0.25f, 2},
      {"radial most", ui::Image::Type::Filled, "", FillMethod::Radial360, 0.6f, 3},
      {"radial full", ui::Image::Type::Filled, "", FillMethod::Radial360, 1, 5},
  };
  // The same image serves every case, so all four properties are set each time and nothing carries
  // over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image->SetType(c.type);
    image->SetSprite(c.sprite);
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);
    EXPECT_EQ(Triangles(Draw()), c.triangles);
  }
}

TEST_F(ImageTest, SlicedKeepsItsCornersAndStretchesTheMiddle) {
  image->SetType(ui::Image::Type::Sliced);
  image->SetSprite(kRounded);
  const DrawList2D list = Draw();
  // Columns of the 9 slices on the screen: 760, 760+25, 1160-25, 1160.
  std::set<float> xs;
  for (const auto& v : list.vertices) xs.insert(v.position.x);
  EXPECT_THAT(xs, testing::ElementsAre(760, 785, 1135, 1160));
  // All nine patches share one texture, so they must stay in a single draw command.
  EXPECT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].texture, SpriteLibrary::Load(kRounded)->image);
}

TEST_F(ImageTest, FillsStartAtTheirOrigin) {
  image->SetType(ui::Image::Type::Filled);
  image->SetFillAmount(0.25f);
  image->SetFillMethod(FillMethod::Horizontal);
  image->SetFillOrigin(1);  // from the right
  DrawList2D list = Draw();
  // A quarter of 400 is 100, so a fill from the right starts at 1160 - 100 = 1060.
  for (const auto& v : list.vertices) EXPECT_GE(v.position.x, 1060.0f);

  image->SetFillMethod(FillMethod::Radial360);
  image->SetFillOrigin(2);  // from the top, clockwise: the top-right quarter
  list = Draw();
  // Draw list y grows downwards, so the top half has y up to 540. The small tolerance absorbs
  // rounding in the fan's points.
  for (const auto& v : list.vertices) {
    EXPECT_GE(v.position.x, 960.0f - 1e-3f);
    EXPECT_LE(v.position.y, 540.0f + 1e-3f);
  }
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  image->SetSprite("gen:circle?radius=31");  // square
  image->SetPreserveAspect(true);
  const DrawList2D list = Draw();
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& v : list.vertices) minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
  // The square sprite is limited by the height of 200, so it is 200 wide and centred: 960 - 100 =
  // 860.
  EXPECT_FLOAT_EQ(maxX - minX, 200);
  EXPECT_FLOAT_EQ(minX, 860);
}

TEST_F(ImageTest, AHiddenGroupDrawsNothingAndAlphaMultipliesDown) {
  auto* outer = image->gameObject()->parentObject()->AddComponent<engine::ui::CanvasGroup>();
  auto* inner = image->gameObject()->AddComponent<engine::ui::CanvasGroup>();
  image->SetColor({1, 1, 1, 0.8f});
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  // The image's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(Draw().vertices[0].color.a, 0.2f);
  outer->SetAlpha(0);
  EXPECT_TRUE(Draw().vertices.empty());
}

}  // namespace
