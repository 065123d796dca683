#include <gtest/gtest.h>

#include "engine/platform/ScreenArea.h"

namespace {

// A window narrower than 4:3 keeps its width and centres a 4:3 band; any other keeps
// all of itself for the game.
TEST(ScreenAreaTest, OnlyAWindowNarrowerThanFourByThreeIsLetterboxed) {
  struct Case {
    int windowWidth, windowHeight, y, height;
  };
  const Case cases[] = {{1920, 1080, 0, 1080}, {2400, 1080, 0, 1080}, {800, 600, 0, 600},  {1024, 768, 0, 768},
                        {600, 800, 175, 450},  {1000, 1000, 125, 750}, {1280, 1024, 32, 960}, {799, 600, 0, 599},
                        {1, 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
    const auto area = engine::ScreenArea::Fit(c.windowWidth, c.windowHeight);
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.width, c.windowWidth);
    EXPECT_EQ(area.y, c.y);
    EXPECT_EQ(area.height, c.height);
    EXPECT_EQ(area.letterboxed(), c.height != c.windowHeight);
  }
}

}  // namespace
