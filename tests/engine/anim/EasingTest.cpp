/*
 * Pins down the easing functions: their numbers and names, their end values, hand-computed points
 * along the way, and the mapping onto a value range. Most checks loop over the full set from
 * AllEasings, so a newly added easing is covered as soon as kCount includes it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

// Casts each number below kCount to an Ease, which relies on the enum running from 0 without gaps.
std::vector<Ease> AllEasings() {
  std::vector<Ease> all;
  for (int i = 0; i < Easing::kCount; ++i) all.push_back(Ease(i));
  return all;
}

}  // namespace

TEST(EasingTest, NumberingAndNamesAreFixed) {
  EXPECT_EQ(Easing::kCount, 33);
  // AnimatorCurve holds its ease as an int, so renumbering the enum would make a stored number
  // select a different curve.
  EXPECT_EQ(int(Ease::easeOutExpo), 16);
  EXPECT_EQ(int(Ease::linear), 21);
  EXPECT_EQ(Easing::Name(Ease::easeInQuad), "easeInQuad");
  EXPECT_EQ(Easing::Name(Ease::punch), "punch");
  for (Ease e : AllEasings()) EXPECT_EQ(Easing::FromName(Easing::Name(e)), e) << Easing::Name(e);
  EXPECT_FALSE(Easing::FromName("easeInBoing"));
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneButPunchSettlesBack) {
  for (Ease e : AllEasings()) {
    SCOPED_TRACE(std::string(Easing::Name(e)));
    EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-6);
    // Punch swings out and returns to its start, so it ends at 0.
    EXPECT_NEAR(Easing::Evaluate(e, 1), e == Ease::punch ? 0 : 1, 1e-6);
    // Progress outside [0, 1] is held at the ends.
    EXPECT_EQ(Easing::Evaluate(e, -0.5f), Easing::Evaluate(e, 0));
    EXPECT_EQ(Easing::Evaluate(e, 1.5f), Easing::Evaluate(e, 1));
  }
}

TEST(EasingTest, KnownMidpoints) {
  // The values follow from the formulas: easeOutQuad at 0.5 is 1 - 0.5² = 0.75, and easeInOutCubic
  // at 0.25 is 4 · 0.25³ = 0.0625. The Back curves leave the range from 0 to 1 on purpose.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::easeInQuad, 0.5f, 0.25f},         {Ease::easeOutQuad, 0.5f, 0.75f},
      {Ease::easeInOutCubic, 0.25f, 0.0625f},  {Ease::easeOutQuart, 0.5f, 0.9375f},
      {Ease::easeInQuint, 0.5f, 0.03125f},     {Ease::easeInSine, 0.5f, 0.2928932f},
      {Ease::easeOutExpo, 0.5f, 0.96875f},     {Ease::easeInOutExpo, 0.25f, 0.015625f},
      {Ease::easeOutCirc, 0.5f, 0.8660254f},   {Ease::linear, 0.3f, 0.3f},
      {Ease::easeOutBounce, 0.5f, 0.765625f},  {Ease::easeInBounce, 0.5f, 0.234375f},
      {Ease::easeInBack, 0.5f, -0.0876975f},   {Ease::easeOutBack, 0.5f, 1.0876975f},
      {Ease::easeOutElastic, 0.5f, 1.015625f}, {Ease::punch, 0.075f, 0.5946036f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5) << Easing::Name(c.ease) << " at " << c.t;
}

TEST(EasingTest, InOutCurvesJoinAtTheMiddle) {
  for (Ease e : AllEasings()) {
    if (Easing::Name(e).find("InOut") == std::string_view::npos) continue;
    // A mismatch between the two halves would show as a jump here. The tolerance leaves room for
    // steep curves.
    EXPECT_NEAR(Easing::Evaluate(e, 0.49999f), Easing::Evaluate(e, 0.50001f), 0.01) << Easing::Name(e);
    EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5) << Easing::Name(e);
  }
}

TEST(EasingTest, InterpolateMapsOntoTheRange) {
  EXPECT_FLOAT_EQ(Easing::Interpolate(Ease::easeInQuad, 10, 20, 0.5f), 12.5f);
  // The range may run downwards: 1 + 0.25 · (-1 - 1) = 0.5.
  EXPECT_FLOAT_EQ(Easing::Interpolate(Ease::linear, 1, -1, 0.25f), 0.5f);
  EXPECT_FLOAT_EQ(Easing::Interpolate(Ease::spring, -1200, 0, 1), 0);
}
