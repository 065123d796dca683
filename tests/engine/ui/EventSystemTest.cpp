/*
 * Drives the event system with simulated mouse and touch input and checks which element is hit and
 * which events it hears. Raycasts are asked directly where only the stacking order matters;
 * elsewhere input goes in through the fixture or Input, and the outcome is read from click
 * counters, probes or the selection. Most positions are offsets from the screen's centre, where
 * elements sit unless given an offset, so changing a box's size or offset can change what a press
 * lands on.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::CanvasGroup;
using engine::ui::EventSystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vector2 kCentre{960, 540};

class EventSystemTest : public UIFixture {
 protected:
  // A 400x200 button in the middle of the screen that counts its clicks.
  Button* MakeButton(GameObject* parent, const std::string& name = "button") {
    // The box comes first because the button shares its object: the box's image is what the
    // pointer hits. Find looks the object up by name, so names under one parent should differ.
    Box(parent, name, {400, 200});
    auto* button = parent->transform()->Find(name)->gameObject()->AddComponent<Button>();
    button->onClick.Add(this, [this] { ++clicks; });
    return button;
  }
  int clicks = 0;
};

TEST_F(EventSystemTest, RaycastPicksTheTopMostTargetAcrossSiblingsAndCanvases) {
  GameObject* back = MakeCanvas("back", 0);
  GameObject* front = MakeCanvas("front", 5);
  Box(back, "low", {400, 400});
  Box(back, "high", {200, 200});
  EventSystem& events = EventSystem::Get();
  EXPECT_EQ(events.Raycast(kCentre)->name(), "high");           // later sibling draws on top
  // 150 to the right is outside \"high\", which reaches 100 from the centre, but inside \"low\",
  // which reaches 200.
  EXPECT_EQ(events.Raycast(kCentre + Vector2(150, 0))->name(), "low");
  EXPECT_EQ(events.Raycast({10, 10}), nullptr);

  engine::ui::Image* cover = Box(front, "cover", {100, 100});
  EXPECT_EQ(events.Raycast(kCentre)->name(), "cover");          // higher sort order is on top
  cover->SetRaycastTarget(false);
  EXPECT_EQ(events.Raycast(kCentre)->name(), "high");
  // Made a target again before the sort order changes, so the next result can only come from the
  // canvas moving below the other one, from 5 to -1 against 0.
  cover->SetRaycastTarget(true);
  front->GetComponent<engine::ui::Canvas>()->SetSortOrder(-1);
  EXPECT_EQ(events.Raycast(kCentre)->name(), "high");
}

TEST_F(EventSystemTest, CanvasGroupsBlockRaycastsOrInteraction) {
  GameObject* canvas = MakeCanvas();
  Button* button = MakeButton(canvas);
  GameObject* overlay = Element(canvas, "overlay", {1920, 1080});
  overlay->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});  // invisible, still catches pointers
  auto* overlayGroup = overlay->AddComponent<CanvasGroup>();

  Click(kCentre);
  EXPECT_EQ(clicks, 0);
  // The overlay is a later sibling covering the whole screen, so it took the first click. Once its
  // group stops blocking, the same click reaches the button beneath.
  overlayGroup->SetBlocksRaycasts(false);
  Click(kCentre);
  EXPECT_EQ(clicks, 1);

  // This group sits on the canvas, above the button, so turning off interaction there must reach
  // down to the button although its own setting is untouched.
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Click(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->currentState(), Button::State::Disabled);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedButton) {
  GameObject* canvas = MakeCanvas();
  MakeButton(canvas);
  Box(canvas, "other", {100, 100}, {700, 0});
  MouseDown(kCentre);
  MouseUp(kCentre + Vector2(700, 0));  // released over another element
  EXPECT_EQ(clicks, 0);
  MouseDown(kCentre + Vector2(700, 0));
  MouseUp(kCentre);                    // pressed elsewhere, released on the button
  EXPECT_EQ(clicks, 0);
  MouseDown(kCentre);
  // The button reaches 200 from the centre, so 150 is still on it and the release counts as a
  // click.
  MouseMove(kCentre + Vector2(150, 0));  // moved but still over the button
  MouseUp(kCentre + Vector2(150, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DisabledButtonRaisesNothingAndShowsDisabledTint) {
  GameObject* canvas = MakeCanvas();
  Button* button = MakeButton(canvas);
  button->SetInteractable(false);
  Click(kCentre);
  EXPECT_EQ(clicks, 0);
  Frames(10);  // past the tint's fade
  const engine::Color tint = button->targetGraphic()->tint();
  EXPECT_FLOAT_EQ(tint.a, button->colors().disabledColor.a);
}

// Touch ids given to Input are arbitrary numbers; handlers see small finger ids instead. 7001
// arrives as 0, and 7002 as 1 because the first finger is still held. The mouse is told apart by
// -1.
TEST_F(EventSystemTest, MouseReportsIdMinusOneAndFingersTheirIds) {
  GameObject* canvas = MakeCanvas();
  auto* left = Box(canvas, "left", {200, 200}, {-400, 0})->gameObject()->AddComponent<PointerProbe>();
  auto* right = Box(canvas, "right", {200, 200}, {400, 0})->gameObject()->AddComponent<PointerProbe>();
  Click({560, 540});
  EXPECT_THAT(left->heard, ElementsAre("down:-1", "up:-1", "click:-1"));

  left->heard.clear();
  Input::TouchDown(7001, {560, 540});
  Frames(1);
  Input::TouchDown(7002, {1360, 540});  // a second finger while the first is held
  Frames(1);
  Input::TouchUp(7001);
  Input::TouchUp(7002);
  Frames(1);
  EXPECT_THAT(left->heard, ElementsAre("down:0", "up:0", "click:0"));
  EXPECT_THAT(right->heard, ElementsAre("down:1", "up:1", "click:1"));
}

TEST_F(EventSystemTest, ATapWithinOneFrameStillClicks) {
  GameObject* canvas = MakeCanvas();
  MakeButton(canvas);
  // Both calls come before any frame runs, so the press must be remembered rather than read from
  // the finger's state, which is already up again.
  Input::TouchDown(1, kCentre);
  Input::TouchUp(1);
  Frames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DraggingAScrollViewReleasesTheButtonWithoutAClick) {
  GameObject* canvas = MakeCanvas();
  GameObject* view = Element(canvas, "view", {1000, 400});
  view->AddComponent<engine::ui::Image>();
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  GameObject* content = Element(view, "content", {3000, 400});
  scroll->SetContent(content->GetComponent<engine::ui::RectTransform>());
  scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
  MakeButton(content);
  auto* probe = content->transform()->Find("button")->gameObject()->AddComponent<PointerProbe>();
  // The probe sits on the button, nearer the pointer than the view. Leaving drag out of its events
  // lets the drag go to the scroll view above it.
  probe->events = PointerProbe::Down | PointerProbe::Up | PointerProbe::Click;  // the view does the dragging

  MouseDrag(kCentre, kCentre + Vector2(-60, 0), 3);  // past the drag threshold
  EXPECT_EQ(clicks, 0);
  // The button still hears an up, so it isn't left looking pressed, but no click follows.
  EXPECT_THAT(probe->heard, ElementsAre("down:-1", "up:-1"));
  // The content follows the pointer from where the drag began, then glides on.
  EXPECT_LT(content->transform()->localPosition().x, -39.0f);

  probe->heard.clear();
  // The content has already moved left, but the button's half width of 200 keeps it under the
  // centre for this press.
  MouseDrag(kCentre, kCentre + Vector2(-4, 0), 2);  // a small wobble is still a click
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MasksClipHitsToTheirRectangle) {
  GameObject* canvas = MakeCanvas();
  GameObject* view = Element(canvas, "view", {200, 200});
  view->AddComponent<engine::ui::Mask>();
  Box(view, "wide", {1000, 100});
  EventSystem& events = EventSystem::Get();
  EXPECT_EQ(events.Raycast(kCentre)->name(), "wide");
  // 300 from the centre lies on the child, which reaches 500, but outside the mask, which reaches
  // 100, so nothing is hit.
  EXPECT_EQ(events.Raycast(kCentre + Vector2(300, 0)), nullptr);
}

TEST_F(EventSystemTest, PressingElsewhereDeselects) {
  // Selects itself when clicked and counts how often it loses the selection. Only the events named
  // in HandledEvents are asked for.
  struct Selectee : engine::Component, engine::ui::PointerHandler {
    unsigned HandledEvents() const override { return Click | Deselect; }
    void OnPointerClick(engine::ui::PointerEventData&) override { EventSystem::Get().SetSelected(gameObject()); }
    void OnDeselect(engine::ui::PointerEventData&) override { ++deselected; }
    int deselected = 0;
  };
  GameObject* canvas = MakeCanvas();
  auto* field = Box(canvas, "field", {300, 80})->gameObject()->AddComponent<Selectee>();
  Box(canvas, "elsewhere", {100, 100}, {600, 0});
  Click(kCentre);
  // Clicking the element that is already selected must not deselect it on the way, hence the count
  // of 0.
  Click(kCentre);
  EXPECT_EQ(field->deselected, 0);
  // The box pressed here never selects itself, so the selection ends up empty rather than moving
  // to it.
  Click(kCentre + Vector2(600, 0));
  EXPECT_EQ(field->deselected, 1);
  EXPECT_EQ(EventSystem::Get().selected(), nullptr);
}

}  // namespace
