/*
 * Checks that interface templates written as JSON become working controls, and that bad values in
 * them are reported. A template is stored as an asset, loaded by its path and instantiated under a
 * canvas, and the builder's error count and the collected messages are read afterwards. The first
 * test goes on to inspect the built components, draw the canvas and click a button, in that order,
 * because sizes set by layout groups are settled by drawing. The second feeds in values that can't
 * be read and looks at the wording of the messages.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"

using engine::GameObject;

namespace {

// A popup laid out entirely by its template, with every control and the references
// between them.
constexpr const char* kPopup = R"({
  "name": "SettingsPopup", "position": [0, 0, 0],
  "components": [
    {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [1200, 800]},
    {"type": "CanvasGroup", "alpha": 0.9, "interactable": true},
    {"type": "Image", "sprite": "gen:rounded?radius=32", "imageType": "Sliced", "color": "#F4F6F8FF"}
  ],
  "children": [
    {"name": "Title", "position": [0, -40, 0], "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 80]},
      {"type": "Text", "text": "<b>SETTINGS</b>", "font": "Regular", "fontSize": 56, "alignment": "MiddleCenter",
       "color": [0.1, 0.15, 0.2, 1], "resizeTextForBestFit": true, "resizeTextMinSize": 20, "resizeTextMaxSize": 56}]},
    {"name": "CloseButton", "position": [-20, -20, 0], "components": [
      {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [96, 96]},
      {"type": "Image", "sprite": "gen:circle?radius=48", "color": "#E74C3CFF"},
      {"type": "Button", "targetGraphic": "CloseButton",
       "colors": {"pressedColor": [0.7, 0.7, 0.7, 1], "fadeDuration": 0.05}}]},
    {"name": "Volume", "position": [0, 120, 0], "components": [
      {"type": "RectTransform", "sizeDelta": [800, 60]},
      {"type": "Image", "sprite": "gen:circle?radius=30", "imageType": "Sliced", "color": "#D0D7DEFF"},
      {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.25, "direction": "LeftToRight",
       "fillRect": "Volume/Fill Area/Fill", "handleRect": "Volume/Handle Area/Handle"}],
     "children": [
       {"name": "Fill Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "Fill", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "sprite": "gen:circle?radius=30", "imageType": "Sliced", "color": "#2E86C1FF"}]}]},
       {"name": "Handle Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "Handle", "components": [
          {"type": "RectTransform", "sizeDelta": [72, 72]},
          {"type": "Image", "sprite": "gen:circle?radius=36"}]}]}]},
    {"name": "Jobs", "position": [0, -60, 0], "components": [
      {"type": "RectTransform", "sizeDelta": [1000, 200]},
      {"type": "Image", "color": "#00000010"},
      {"type": "Mask", "showMaskGraphic": true},
      {"type": "ScrollRect", "content": "Jobs/Cards", "horizontal": true, "vertical": false,
       "movementType": "Elastic", "elasticity": 0.1, "inertia": true, "decelerationRate": 0.135}],
     "children": [{"name": "Cards", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
       {"type": "HorizontalLayoutGroup", "padding": {"left": 16, "right": 16, "top": 8, "bottom": 8},
        "spacing": 24, "childAlignment": "MiddleLeft", "fitWidthToChildren": true}],
       "children": [
         {"name": "Card", "components": [{"type": "RectTransform", "sizeDelta": [300, 180]}, {"type": "Image"}]},
         {"name": "Card", "components": [{"type": "RectTransform", "sizeDelta": [300, 180]}, {"type": "Image"}]},
         {"name": "Card", "components": [{"type": "RectTransform", "sizeDelta": [300, 180]}, {"type": "Image"}]},
         {"name": "Card", "components": [{"type": "RectTransform", "sizeDelta": [300, 180]}, {"type": "Image"}]}]}]},
    {"name": "Word", "position": [-300, -280, 0], "components": [
      {"type": "RectTransform", "sizeDelta": [500, 90]},
      {"type": "Image", "sprite": "gen:rounded?radius=12&border=3"},
      {"type": "InputField", "characterLimit": 12, "text": "Aurora",
       "textComponent": "Word/Text", "placeholder": "Word/Placeholder"}],
     "children": [
       {"name": "Text", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, 0]},
         {"type": "Text", "fontSize": 40, "alignment": "MiddleLeft", "horizontalOverflow": "Overflow",
          "verticalOverflow": "Truncate", "supportRichText": false}]},
       {"name": "Placeholder", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, 0]},
         {"type": "Text", "text": "Write…", "fontSize": 40, "color": "#00000066"}]}]},
    {"name": "Picker", "position": [350, -280, 0], "components": [
      {"type": "RectTransform", "sizeDelta": [300, 200]},
      {"type": "ColorPicker", "hueBarWidth": 40, "spacing": 12}]},
    {"name": "Flags", "position": [0, 300, 0], "components": [
      {"type": "RectTransform", "sizeDelta": [600, 100]},
      {"type": "GridLayoutGroup", "cellSize": [90, 60], "spacing": [10, 10], "constraint": "FixedColumnCount",
       "constraintCount": 6, "childAlignment": "UpperCenter"}],
     "children": [{"name": "Flag", "components": [
       {"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.5,
        "fillOrigin": 2, "fillClockwise": false, "preserveAspect": true}]}]}
  ]})";

// Adds nothing to UIFixture; it only gives these tests a suite name of their own.
class UITemplateTest : public UIFixture {};

// One large popup is used so that references between controls, layout, drawing and clicking are
// tested together, as they meet in a real screen.
TEST_F(UITemplateTest, AScreenLaidOutByItsTemplateLoadsWholeAndWorks) {
  // The path given here, without an extension, is the one LoadTemplate takes below.
  Asset("Popups/SettingsPopup", kPopup);
  GameObject* canvas = MakeCanvas("PopupCanvas");
  auto loaded = engine::Resources::LoadTemplate("Popups/SettingsPopup");
  ASSERT_TRUE(loaded);
  GameObject* popup = engine::Instantiate(*loaded, canvas->transform());
  ASSERT_NE(popup, nullptr);
  // Counted straight after the build, so a field that can't be read is reported here and not as a
  // puzzling failure further down.
  EXPECT_EQ(engine::TemplateBuilder::errorCount(), 0) << Errors();

  auto* slider = popup->transform()->Find("Volume")->gameObject()->GetComponent<engine::ui::Slider>();
  // The template names both rects by paths from the popup's root, such as Volume/Fill Area/Fill,
  // not from the slider's own object. They lie deeper in the tree than the slider, so they can be
  // found only once the children exist.
  ASSERT_TRUE(slider->fillRect() && slider->handleRect());
  // The template gives the fill a right anchor of 0. The slider moves it to the value's share of
  // the range: (0.25 - 0) / (1 - 0) = 0.25.
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.25f);
  auto* scroll = popup->transform()->Find("Jobs")->gameObject()->GetComponent<engine::ui::ScrollRect>();
  // The content is another reference by path, Jobs/Cards, resolved to the object itself.
  EXPECT_EQ(scroll->content()->gameObject()->name(), "Cards");
  auto* field = popup->transform()->Find("Word")->gameObject()->GetComponent<engine::ui::InputField>();
  // The text object has no text in the template; Aurora is set on the InputField, which must pass
  // it on to its text component.
  EXPECT_EQ(popup->transform()->Find("Word/Text")->gameObject()->GetComponent<engine::ui::Text>()->text(), "Aurora");
  EXPECT_EQ(field->characterLimit(), 12);

  // Drawing also runs the layout pass, which the width check below depends on.
  const engine::DrawList2D list = Draw();
  // A rough lower bound, not an exact count: it fails if large parts of the popup draw nothing,
  // yet leaves room for changes in how shapes are built.
  EXPECT_GT(list.vertices.size(), 200u);
  // Asked again after drawing, so it also covers messages that come up only once the popup is
  // drawn.
  EXPECT_EQ(Errors(), "");
  // Cards has a width of 0 in the template and is fitted to its children: padding 16 on both
  // sides, four cards of 300 and three gaps of 24, 1304 in all.
  EXPECT_EQ(scroll->content()->width(), 16 + 4 * 300 + 3 * 24 + 16);

  int closes = 0;
  // FindButton passes over buttons that can't be used, so a result also shows that the popup's
  // CanvasGroup lets its controls work.
  engine::ui::Button* close = engine::ui::FindButton("CloseButton");
  ASSERT_NE(close, nullptr);
  close->onClick.Add(this, [&closes] { ++closes; });
  // Returns true only if the press arrives, so nothing else in the popup may cover the button.
  EXPECT_TRUE(engine::ui::ClickButton(*close));
  EXPECT_EQ(closes, 1);
}

// A bad value must not stop the build: the errors come from two components, and the later one is
// still reached.
TEST_F(UITemplateTest, BadValuesAreReportedWithTheirPlace) {
  Asset("Popups/Broken", R"({"name": "Broken", "components": [
    {"type": "Image", "imageType": "Tiled", "fillMethod": "Radial90", "color": "#12"},
    {"type": "Text", "alignment": "Centre"}]})");
  auto loaded = engine::Resources::LoadTemplate("Popups/Broken");
  // The JSON is well formed, so loading succeeds; the trouble lies in the values alone.
  ASSERT_TRUE(loaded);
  engine::Instantiate(*loaded, MakeCanvas()->transform());
  // One error for each bad value: imageType, fillMethod and color on the Image, and alignment on
  // the Text.
  EXPECT_EQ(engine::TemplateBuilder::errorCount(), 4) << Errors();
  // The message must lead an author to the spot: first the template's path, then the component
  // type in brackets with the field's name.
  EXPECT_THAT(Errors(), testing::HasSubstr("Popups/Broken"));
  EXPECT_THAT(Errors(), testing::HasSubstr("(Text).alignment"));
}

}  // namespace
