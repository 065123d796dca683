/*
 * Checks the helpers that find a button or slider by name and work it through the pointer path a
 * player uses. The tests build a small canvas with the fixture, call a helper, then compare its
 * result with what reached the listeners. Buttons from MakeButton report into one shared list, so
 * a test sees which button a press really hit.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Slider;

namespace {

class UIAutomationTest : public UIFixture {
 protected:
  Button* MakeButton(GameObject* parent, const std::string& name, engine::Vector2 at) {
    auto* button = Box(parent, name, {200, 100}, at)->gameObject()->AddComponent<Button>();
    button->onClick.Add(this, [this, button] { clicked.push_back(button); });
    return button;
  }
  std::vector<Button*> clicked;
};

// Each step takes the current winner out of play, so the next one in drawing order must be found.
// The buttons are 200 wide at x 0, 300 and -300 and never overlap, so position plays no part.
TEST_F(UIAutomationTest, FindButtonPrefersTheTopMostUsableOne) {
  GameObject* interface = MakeCanvas("InterfaceCanvas", 0);
  GameObject* popups = MakeCanvas("PopupCanvas", 1);
  Button* behind = MakeButton(interface, "CloseButton", {0, 0});
  Button* inPopup = MakeButton(popups, "CloseButton", {300, 0});
  Button* later = MakeButton(interface, "CloseButton", {-300, 0});
  EXPECT_EQ(engine::ui::FindButton("CloseButton"), inPopup);
  inPopup->gameObject()->SetActive(false);
  EXPECT_EQ(engine::ui::FindButton("CloseButton"), later);  // later siblings draw on top
  later->SetInteractable(false);
  EXPECT_EQ(engine::ui::FindButton("CloseButton"), behind);
  // The last button is still interactable itself; the group on its canvas rules it out.
  interface->AddComponent<engine::ui::CanvasGroup>()->SetInteractable(false);
  EXPECT_EQ(engine::ui::FindButton("CloseButton"), nullptr);
  EXPECT_EQ(engine::ui::FindButton("NoSuchButton"), nullptr);
}

TEST_F(UIAutomationTest, ClickButtonPressesThroughTheEventSystem) {
  GameObject* canvas = MakeCanvas();
  Button* yes = MakeButton(canvas, "YesButton", {250, -100});
  EXPECT_TRUE(engine::ui::ClickButton(*yes));
  EXPECT_THAT(clicked, testing::ElementsAre(yes));

  Box(canvas, "dimmedBackground", {1920, 1080});  // a popup's background on top
  // The background is a later sibling that covers the button, so the press never reaches it and
  // the helper says so.
  EXPECT_FALSE(engine::ui::ClickButton(*yes));
  EXPECT_EQ(clicked.size(), 1u);
}

// Cards just added to a row sit where they were made until a layout pass places them,
// and headless frames draw no interface to run one.
TEST_F(UIAutomationTest, ClickButtonPressesWhereALayoutJustPlacedTheButton) {
  GameObject* row = Element(MakeCanvas(), "Row", {1500, 200});
  auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->SetChildForceExpand(false, false);
  layout->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
  std::vector<Button*> cards;
  // All three start on the same spot, where Third covers First. A press aimed before the layout
  // pass would hit the wrong card.
  for (const char* name : {"First", "Second", "Third"}) cards.push_back(MakeButton(row, name, {0, 0}));
  EXPECT_TRUE(engine::ui::ClickButton(*cards[0]));
  EXPECT_THAT(clicked, testing::ElementsAre(cards[0]));
}

TEST_F(UIAutomationTest, DragSliderSetsTheValueAndReleases) {
  struct ReleaseProbe : engine::Component, engine::ui::PointerHandler {
    unsigned HandledEvents() const override { return Up; }
    void OnPointerUp(engine::ui::PointerEventData&) override { ++releases; }
    int releases = 0;
  };
  GameObject* track = Element(MakeCanvas(), "MainEngine", {80, 600});
  track->AddComponent<engine::ui::Image>();
  auto* slider = track->AddComponent<Slider>();
  slider->SetDirection(Slider::Direction::BottomToTop);
  slider->SetRange(-1, 1);
  auto* probe = track->AddComponent<ReleaseProbe>();
  std::vector<float> values;
  // Added after SetRange, so only changes made by the drag are counted.
  slider->onValueChanged.Add(this, [&values](float v) { values.push_back(v); });

  ASSERT_EQ(engine::ui::FindSlider("MainEngine"), slider);
  // In the range -1 to 1, 0.6 lies (0.6 + 1) / 2 = 0.8 of the way up the track.
  EXPECT_TRUE(engine::ui::DragSlider(*slider, 0.6f));
  EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
  EXPECT_EQ(values.size(), 1u);
  // A drag that left the pointer held would disturb whatever is pressed next.
  EXPECT_EQ(probe->releases, 1);
}

}  // namespace
