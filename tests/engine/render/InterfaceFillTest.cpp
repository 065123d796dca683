#include "GLFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/SkyBackdrop.h"

using engine::Color;
using engine::DrawList2D;
using engine::Vertex2D;

namespace {

// A quad from x0 to x1 over the whole height, its left corners with alpha `left`, its right ones `right`.
void AddFade(DrawList2D& list, float x0, float x1, float left, float right,
             const std::shared_ptr<const engine::Image>& texture) {
  const Color a(1, 1, 1, left), b(1, 1, 1, right);
  list.AddTriangles({Vertex2D{{x0, 0}, {0, 0}, a}, Vertex2D{{x1, 0}, {1, 0}, b}, Vertex2D{{x1, kHeight}, {1, 1}, b},
                     Vertex2D{{x0, kHeight}, {0, 1}, a}},
                    {0, 1, 2, 0, 2, 3}, texture);
}

class InterfaceFillTest : public GLFixture {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(1920, 1080);
    engine::Screen::SetResolution(1920, 1080, false);
    GLFixture::TearDown();
  }
};

INSTANTIATE_GL_CONTEXTS(InterfaceFillTest);

// Wholly transparent triangles are skipped; fades that are transparent on one side only, and
// the commands after a skipped one, still draw where they should.
TEST_P(InterfaceFillTest, OnlyWhollyTransparentTrianglesAreLeftOut) {
  DrawList2D list;
  list.AddQuad({0, 0}, {float(kWidth), float(kHeight)}, {0, 0}, {1, 1}, Color::White(), Solid(0, 0, 200));
  AddFade(list, 0, 160, 0, 0, Solid(255, 0, 0));      // a touch catcher: nothing to see
  AddFade(list, 160, 320, 0, 1, Solid(0, 255, 0));    // fades in towards the right
  list.AddQuad({10, 10}, {30, 30}, {0, 0}, {1, 1}, Color::White(), Solid(255, 255, 0));
  const auto frame = Draw(list);
  ASSERT_TRUE(frame);
  const Rgb bare = At(*frame, 80, 90), faded = At(*frame, 318, 90), start = At(*frame, 161, 90),
            last = At(*frame, 20, 20);
  EXPECT_TRUE(bare.b > 190 && bare.r < 10 && bare.g < 10) << bare;
  EXPECT_TRUE(faded.g > 240 && faded.b < 15) << faded;
  EXPECT_TRUE(start.b > 190 && start.g < 10) << start;
  EXPECT_TRUE(last.r > 240 && last.g > 240 && last.b < 15) << "the command after the skipped one: " << last;
}

// A lower render resolution draws the 3-D stage smaller and stretches it; the interface keeps
// its own pixels.
TEST_P(InterfaceFillTest, ALowerRenderResolutionKeepsTheInterfaceSharp) {
  engine::GameObject::Create("Backdrop")->AddComponent<engine::SkyBackdrop>();
  engine::Screen::SetSize(kWidth, kHeight);
  engine::Screen::SetResolution(kWidth / 2, kHeight / 2, false);
  DrawList2D list;
  list.AddQuad({101, 60}, {102, 120}, {0, 0}, {1, 1}, Color(1, 0, 0), nullptr);
  const auto frame = Draw(list);
  ASSERT_TRUE(frame);
  const Rgb line = At(*frame, 101, 90), beside = At(*frame, 102, 90);
  EXPECT_TRUE(line.r > 250 && line.g < 5 && line.b < 5) << line;
  EXPECT_LT(beside.r, 200) << beside;
  const Rgb sky = At(*frame, 160, 4), sea = At(*frame, 160, 170);
  EXPECT_GT(sky.b, sky.r + 40) << sky;
  EXPECT_LT(sea.luma() + 40, sky.luma()) << "sea " << sea << ", sky " << sky;
}

}  // namespace
