/*
 * Checks the conversion between RGB and HSV, then the picker built on it. The conversion tests go
 * both ways and cover colours whose hue or saturation is undefined. The picker tests set colours
 * from code or press and drag at screen positions, then compare the picker's HSV state with the
 * colours its change event delivered. Those positions depend on the fixture's picker being 600x400
 * in the middle of the screen.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/ColorHsv.h"
#include "engine/ui/ColorPicker.h"

using engine::Color;
using engine::ui::ColorHsv;
using engine::ui::ColorPicker;

namespace {

void ExpectNear(const Color& a, const Color& b) {
  EXPECT_NEAR(a.r, b.r, 1e-4f);
  EXPECT_NEAR(a.g, b.g, 1e-4f);
  EXPECT_NEAR(a.b, b.b, 1e-4f);
  EXPECT_NEAR(a.a, b.a, 1e-4f);
}

TEST(ColorHsvTest, RgbAndHsvRoundTrip) {
  struct Case {
    Color rgb;
    ColorHsv hsv;
  };
  // The last case traced: the largest channel is green at 0.6 and the smallest 0.2, so value is
  // 0.6 and saturation 0.4 / 0.6 = 2/3. Hue is (2 + (0.4 - 0.2) / 0.4) / 6 = 5/12.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 1}},           {{0, 1, 0}, {1 / 3.f, 1, 1}},  {{0, 0, 1}, {2 / 3.f, 1, 1}},
      {{1, 1, 0}, {1 / 6.f, 1, 1}},     {{1, 0, 1}, {5 / 6.f, 1, 1}},  {{0.5f, 0.25f, 0.25f}, {0, 0.5f, 0.5f}},
      {{0.2f, 0.6f, 0.4f}, {5 / 12.f, 2 / 3.f, 0.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b);
    const ColorHsv hsv = ColorHsv::FromRgb(c.rgb);
    EXPECT_NEAR(hsv.h, c.hsv.h, 1e-4f);
    EXPECT_NEAR(hsv.s, c.hsv.s, 1e-4f);
    EXPECT_NEAR(hsv.v, c.hsv.v, 1e-4f);
    ExpectNear(ColorHsv::ToRgb(hsv), c.rgb);
  }
}

// Grey has no hue and black has neither hue nor saturation, so the second and third arguments fill
// in what the colour can't tell. Grey still reports its real saturation of 0, not the 0.8 offered.
TEST(ColorHsvTest, GreyAndBlackKeepTheHueTheyAreGiven) {
  const ColorHsv grey = ColorHsv::FromRgb({0.5f, 0.5f, 0.5f}, 0.3f, 0.8f);
  EXPECT_FLOAT_EQ(grey.h, 0.3f);
  EXPECT_FLOAT_EQ(grey.s, 0);
  const ColorHsv black = ColorHsv::FromRgb({0, 0, 0}, 0.3f, 0.8f);
  EXPECT_FLOAT_EQ(black.h, 0.3f);
  EXPECT_FLOAT_EQ(black.s, 0.8f);
  EXPECT_FLOAT_EQ(black.v, 0);
}

class ColorPickerTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // 600x400: the square spans x 660..1188 (528 wide), the hue bar 1212..1260.
    picker = Element(MakeCanvas(), "picker", {600, 400})->AddComponent<ColorPicker>();
    picker->onColorChanged.Add(this, [this](Color c) { heard.push_back(c); });
  }
  ColorPicker* picker = nullptr;
  std::vector<Color> heard;
};

TEST_F(ColorPickerTest, SetColorTakesTheColourAndAnnouncesIt) {
  picker->SetColor({0.2f, 0.6f, 0.4f, 1});
  ASSERT_EQ(heard.size(), 1u);
  ExpectNear(heard[0], {0.2f, 0.6f, 0.4f, 1});
  // Unlike SetColor, this changes the colour without raising the event, so the count stays at 1.
  picker->SetHsvFromRgb({1, 0, 0, 1});
  EXPECT_EQ(heard.size(), 1u);
  ExpectNear(picker->GetColor(), {1, 0, 0, 1});
}

TEST_F(ColorPickerTest, PressingTheSquareAndTheHueBarPicks) {
  picker->SetHsvFromRgb({1, 0, 0, 1});
  // The picker covers y 340 to 740 and value grows with the pointer's y, so this point, (924,
  // 440), means saturation 0.5 and value 0.25.
  Click({660 + 528 * 0.5f, 340 + 400 * 0.25f});  // half saturation, quarter value
  EXPECT_NEAR(picker->hsv().s, 0.5f, 1e-3f);
  EXPECT_NEAR(picker->hsv().v, 0.25f, 1e-3f);
  MouseDown({1236, 340 + 400 / 3.f});  // a third up the hue bar: green
  MouseMove({1500, 340 + 400 * 2 / 3.f});  // dragging past the bar keeps working the hue
  MouseUp({1500, 340 + 400 * 2 / 3.f});
  EXPECT_NEAR(picker->hsv().h, 2 / 3.f, 1e-3f);
  EXPECT_NEAR(picker->hsv().s, 0.5f, 1e-3f);  // the square's pick stays
  ExpectNear(heard.back(), ColorHsv::ToRgb({2 / 3.f, 0.5f, 0.25f}));
}

}  // namespace
