#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"

using engine::Log;
using engine::LogLevel;
using engine::ui::SpriteLibrary;

namespace {

int Alpha(const engine::Sprite& s, int x, int y) { return s.image->pixels[(size_t(y) * s.image->width + x) * 4 + 3]; }

class SpriteGeneratorTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    SpriteLibrary::Clear();
  }
};

TEST_F(SpriteGeneratorTest, ShapesAreWhiteWithSliceBordersAndAreMadeOnce) {
  auto rounded = SpriteLibrary::Load("gen:rounded?radius=24");
  ASSERT_TRUE(rounded);
  const int side = rounded->image->width;
  EXPECT_EQ(side, 52);
  EXPECT_EQ(Alpha(*rounded, 0, 0), 0);                // the corner is cut round
  EXPECT_EQ(Alpha(*rounded, side / 2, side / 2), 255);
  EXPECT_EQ(Alpha(*rounded, side / 2, 1), 255);       // the flat edge is solid
  EXPECT_EQ(rounded->image->pixels[0], 255);          // white, so the colour tints it
  EXPECT_EQ(SpriteLibrary::BorderOf(rounded.get()), engine::Vector4(25));
  EXPECT_EQ(SpriteLibrary::Load("gen:rounded?radius=24"), rounded);

  auto ring = SpriteLibrary::Load("gen:circle?radius=32&border=4");
  ASSERT_TRUE(ring);
  const int c = ring->image->width / 2;
  EXPECT_EQ(Alpha(*ring, c, c), 0);      // hollow
  EXPECT_EQ(Alpha(*ring, c, 3), 255);    // on the ring, near the top
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(SpriteGeneratorTest, GradientsShadowsAndSpinners) {
  auto gradient = SpriteLibrary::Load("gen:gradient?from=#FF0000FF&to=#0000FF00&dir=vertical&size=64");
  ASSERT_TRUE(gradient);
  EXPECT_EQ(gradient->image->height, 64);
  EXPECT_GT(gradient->image->pixels[0], 240);  // top row red, opaque
  EXPECT_LT(Alpha(*gradient, 0, 63), 10);      // bottom row clear
  auto shadow = SpriteLibrary::Load("gen:shadow?radius=12&blur=8");
  ASSERT_TRUE(shadow);
  const int mid = shadow->image->width / 2;
  EXPECT_GT(Alpha(*shadow, mid, mid), Alpha(*shadow, mid, 2));  // darkest in the middle, soft at the edge
  // radius 48, 10 thick: the ring's middle is 43 from the centre; the arc runs clockwise
  // from the top (faint tail) round to the left (bright head), leaving the top-left open.
  auto spinner = SpriteLibrary::Load("gen:spinner?radius=48&thickness=10&sweep=270");
  ASSERT_TRUE(spinner);
  const int centre = spinner->image->width / 2;
  EXPECT_GT(Alpha(*spinner, centre - 43, centre), 200);       // head
  EXPECT_LT(Alpha(*spinner, centre + 6, centre - 43), 40);    // tail
  EXPECT_EQ(Alpha(*spinner, centre - 30, centre - 30), 0);    // the open quarter
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// A large picture nobody shows any more is freed, and read again when asked for; the
// shapes and small pictures buttons swap between stay.
TEST_F(SpriteGeneratorTest, ALargePictureLetGoIsFreedAndReadAgainWhileShapesStay) {
  const std::string flag = "FlagsSprites/Austria", shape = "gen:circle?radius=128&border=8";
  std::weak_ptr<engine::Sprite> flagSeen = SpriteLibrary::Load(flag), shapeSeen = SpriteLibrary::Load(shape);
  EXPECT_TRUE(flagSeen.expired());
  ASSERT_FALSE(shapeSeen.expired());
  EXPECT_EQ(SpriteLibrary::Load(shape), shapeSeen.lock());
  EXPECT_EQ(SpriteLibrary::BorderOf(shapeSeen.lock().get()), engine::Vector4(128));

  auto again = SpriteLibrary::Load(flag);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->image->width, 192);
  EXPECT_EQ(SpriteLibrary::Load(flag), again) << "shared while held";
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(SpriteGeneratorTest, BadKeysAreReportedOnceAndBadParametersFallBack) {
  EXPECT_EQ(SpriteLibrary::Load("gen:hexagon"), nullptr);
  EXPECT_EQ(SpriteLibrary::Load("gen:hexagon"), nullptr);
  EXPECT_EQ(SpriteLibrary::Load("Sprites/Missing"), nullptr);
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);
  Log::Clear();
  auto huge = SpriteLibrary::Load("gen:rounded?radius=99999&border=x&oops");
  ASSERT_TRUE(huge);
  EXPECT_LE(huge->image->width, 1024);
  EXPECT_EQ(Log::Count(LogLevel::Error), 3);
  EXPECT_TRUE(Log::Contains("gen:rounded?radius=99999", LogLevel::Error));
}

}  // namespace
