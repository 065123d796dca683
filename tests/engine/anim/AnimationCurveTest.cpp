/*
 * Checks AnimationCurve by evaluating small key sets at times whose values can be worked out by
 * hand. Eased curves blend between neighbouring keys, Smooth curves run through their keys without
 * overshooting, and Step holds a key's value until the next one.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Ease;

TEST(AnimationCurveTest, EasedSegmentsBetweenKeysAndHeldEnds) {
  // Given out of order on purpose.
  const auto curve = AnimationCurve::Eased({{1, 10}, {0, 0}, {3, 30}}, Ease::linear);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
  // Time 2 lies halfway between the keys at 1 and 3, so the value is halfway from 10 to 30.
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 20);
  EXPECT_FLOAT_EQ(curve.Evaluate(5), 30);

  const auto quad = AnimationCurve::Eased({{0, 0}, {2, 100}}, Ease::easeInQuad);
  // Halfway through the segment easeInQuad gives 0.5² = 0.25, hence 25 of 100.
  EXPECT_FLOAT_EQ(quad.Evaluate(1), 25);
}

TEST(AnimationCurveTest, SmoothIsFlatAtTheEndsAndNeverOvershootsAPeak) {
  const auto ramp = AnimationCurve::Smooth({{0, 0}, {1, 1}});
  EXPECT_FLOAT_EQ(ramp.Evaluate(0.25f), 0.15625f);  // 3s² - 2s³
  EXPECT_FLOAT_EQ(ramp.Evaluate(0.5f), 0.5f);

  const auto bump = AnimationCurve::Smooth({{0, 0}, {1, 1}, {2, 0}});
  float highest = 0;
  for (float t = 0; t <= 2; t += 0.01f) highest = std::max(highest, bump.Evaluate(t));
  EXPECT_FLOAT_EQ(highest, 1);

  // Through a rising middle key the curve keeps rising.
  const auto climb = AnimationCurve::Smooth({{0, 0}, {1, 1}, {3, 5}});
  for (float t = 0.01f; t <= 3; t += 0.01f) ASSERT_GE(climb.Evaluate(t), climb.Evaluate(t - 0.01f)) << t;
  EXPECT_FLOAT_EQ(climb.Evaluate(1), 1);
}

TEST(AnimationCurveTest, StepHoldsEachKeyUntilTheNext) {
  const auto onOff = AnimationCurve::Smooth({{0, 0}, {0.2f, 1}, {0.6f, 0}});
  EXPECT_EQ(onOff.Step(-1), 0);
  EXPECT_EQ(onOff.Step(0.19f), 0);
  // A key's own time already belongs to that key, so the switch happens at 0.2 and not after it.
  EXPECT_EQ(onOff.Step(0.2f), 1);
  EXPECT_EQ(onOff.Step(0.59f), 1);
  EXPECT_EQ(onOff.Step(9), 0);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}
