#include <gtest/gtest.h>

#include "game/voyage_popups/MapChooserLayout.h"

namespace {

using Rect = MapChooserLayout::Rect;
using engine::Vector2;

// A 20 x 20 pin at `at` with a 100 x 20 label to its left, to its right and above it.
MapChooserLayout::Label PinAt(Vector2 at) {
  return {{at - Vector2(10, 10), at + Vector2(10, 10)},
          {{at + Vector2(-115, -10), at + Vector2(-15, 10)},
           {at + Vector2(15, -10), at + Vector2(115, 10)},
           {at + Vector2(-50, 15), at + Vector2(50, 35)}}};
}

const Rect kScreen{{0, 0}, {1000, 600}};

struct LoneLabelCase {
  const char* name;
  Vector2 pin;
  std::vector<Rect> obstacles;
  int side;
  Vector2 nudge;
};

class LoneLabel : public testing::TestWithParam<LoneLabelCase> {};

TEST_P(LoneLabel, TakesTheFirstClearSpot) {
  const auto& c = GetParam();
  const auto placed = MapChooserLayout::PlaceLabels({PinAt(c.pin)}, kScreen, c.obstacles);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].side, c.side);
  EXPECT_NEAR(placed[0].nudge.x, c.nudge.x, 1e-4);
  EXPECT_NEAR(placed[0].nudge.y, c.nudge.y, 1e-4);
  EXPECT_EQ(placed[0].overlap, 0);
}

INSTANTIATE_TEST_SUITE_P(
    MapChooserLayout, LoneLabel,
    testing::Values(LoneLabelCase{"RoomOnItsOwnSide", {500, 300}, {}, 0, {0, 0}},
                    LoneLabelCase{"LeftEdgeSendsItRight", {60, 300}, {}, 1, {0, 0}},
                    LoneLabelCase{"LeftEdgeAndRightControlSendItUp", {60, 300}, {{{70, 280}, {300, 312}}}, 2, {0, 0}},
                    // A control just above the left side's top edge: a slide down clears it.
                    LoneLabelCase{"SlidesBelowAControl", {500, 300}, {{{300, 305}, {490, 400}}}, 0,
                                  {0, -20.0f / 3}}),
    [](const testing::TestParamInfo<LoneLabelCase>& info) { return std::string(info.param.name); });

TEST(MapChooserLayout, LabelsKeepOffOtherPinsAndLabelsAndAHopelessOneSaysSo) {
  // The second pin's left side would cover the first pin: it goes right. The third,
  // just above the first, would cover the first's label: it slides up.
  const auto placed =
      MapChooserLayout::PlaceLabels({PinAt({200, 300}), PinAt({320, 300}), PinAt({200, 315})}, kScreen, {});
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].side, 0);
  EXPECT_EQ(placed[1].side, 1);
  EXPECT_EQ(placed[2].side, 0);
  EXPECT_NEAR(placed[2].nudge.y, 20.0f / 3, 1e-4);
  for (const auto& p : placed) EXPECT_EQ(p.overlap, 0);

  // Walled in on every side: the least-covered spot, with its overlap reported.
  const auto boxed = MapChooserLayout::PlaceLabels({PinAt({500, 300})}, kScreen, {{{300, 250}, {700, 350}}});
  EXPECT_GT(boxed[0].overlap, 0);
}

TEST(MapChooserLayout, FitsThePlacesInTheViewAndShrinksToClearTheControls) {
  const std::vector<Vector2> places{{-1000, -500}, {1000, 500}};
  const Vector2 clearance{50, 50};
  const auto open = MapChooserLayout::FitPlaces(places, kScreen, {}, clearance);
  // 450 of room each side of the centre for 1000 units, 250 for 500: the width decides.
  EXPECT_FLOAT_EQ(open.scale, 0.45f);
  EXPECT_EQ(open.offset, Vector2(500, 300));

  // A bar over the top: the upper place must come down below it.
  const auto underBar = MapChooserLayout::FitPlaces(places, kScreen, {{{0, 500}, {1000, 600}}}, clearance);
  EXPECT_LT(underBar.scale, open.scale);
  EXPECT_LE(underBar.offset.y + 500 * underBar.scale + clearance.y, 500);

  EXPECT_EQ(MapChooserLayout::FitPlaces({}, kScreen, {}, clearance).scale, 0);
}

}  // namespace
