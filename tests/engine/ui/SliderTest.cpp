/*
 * Checks a slider's value, its change events and the anchors it writes to its fill and handle,
 * driven by the simulated mouse and by direct calls. SetUp builds a lever with range -1 to 1 at
 * value 0, and a listener collects the reported values. XOf turns a value into a screen x, so 0.5
 * is pressed at 1210, and the tests compare the value after each pointer step.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/Slider.h"

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::Slider;

namespace {

// A lever as the game builds them: a track 1000 wide across the middle of the screen
// with a fill area and a handle area, range -1..1.
class SliderTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    GameObject* canvas = MakeCanvas();
    GameObject* root = Element(canvas, "lever", {1000, 80});
    root->AddComponent<engine::ui::Image>();
    GameObject* fillArea = Element(root, "fillArea", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    // Both anchors are on the left edge, so the fill starts with no width and gets its length from
    // the anchors the slider sets.
    fill = Element(fillArea, "fill", {0, 0}, {0, 0}, {0, 0}, {0, 1})->GetComponent<RectTransform>();
    GameObject* handleArea = Element(root, "handleArea", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    GameObject* handleObject = Element(handleArea, "handle", {60, 80});
    handleObject->AddComponent<engine::ui::Image>();
    handle = handleObject->GetComponent<RectTransform>();
    slider = root->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetRange(-1, 1);
    // Set without an event and before the listener is added, so changes starts out empty.
    slider->SetValueWithoutNotify(0);
    slider->onValueChanged.Add(this, [this](float v) { changes.push_back(v); });
  }
  // The screen x of a value on the track (it runs from x 460 to 1460).
  static float XOf(float value) { return 460 + (value + 1) * 0.5f * 1000; }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, PressingTheTrackSetsTheValueAndDraggingFollowsThePointer) {
  MouseDown({XOf(0.5f), 540});
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
  MouseMove({XOf(-0.25f), 560});  // the slider follows at once, no drag threshold
  EXPECT_NEAR(slider->value(), -0.25f, 1e-4f);
  MouseMove({0, 540});  // past the end
  EXPECT_FLOAT_EQ(slider->value(), -1);
  MouseMove({5, 540});
  MouseUp({5, 540});
  EXPECT_EQ(changes.size(), 3u);  // one per change; pressing again at the end changes nothing
}

TEST_F(SliderTest, TheValueConstrainsToTheRangeAndWholeNumbers) {
  slider->SetValue(7);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  slider->SetValue(4.2f);
  // 7 is clamped to 1 and 3.6 rounds to 4. The new range leaves 1 as it is and 4.2 rounds to 4
  // again, so neither adds an entry.
  EXPECT_THAT(changes, testing::ElementsAre(1, 4));
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEveryDirection) {
  struct Case {
    Slider::Direction direction;
    float value;
    Vector2 fillMin, fillMax, handleAnchor;
  };
  // In the range -1 to 1 a value of 0.5 lies at 0.75 of the track; right to left, the fill runs
  // from 0.25 to 1. A value of -0.5 lies at 0.25.
  const Case cases[] = {
      {Slider::Direction::LeftToRight, 0.5f, {0, 0}, {0.75f, 1}, {0.75f, 0.5f}},
      {Slider::Direction::RightToLeft, 0.5f, {0.25f, 0}, {1, 1}, {0.25f, 0.5f}},
      {Slider::Direction::BottomToTop, -0.5f, {0, 0}, {0, 0.25f}, {0.5f, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.direction));
    // The anchors are reset because the checks cover both axes, and what the last direction wrote
    // would otherwise remain. The second case repeats the value 0.5, so the anchors must be
    // rewritten even when the value does not change.
    fill->SetAnchors({0, 0}, {0, 1});
    handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    slider->SetDirection(c.direction);
    slider->SetValue(c.value);
    // Distances cannot be negative, so the sum is zero only if both corners match.
    EXPECT_FLOAT_EQ(glm::distance(fill->anchorMin(), c.fillMin) + glm::distance(fill->anchorMax(), c.fillMax), 0);
    EXPECT_FLOAT_EQ(glm::distance(handle->anchorMin(), c.handleAnchor), 0);
  }
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotJumpAndNeighboursHearTheRelease) {
  // Sits on the slider's own object and asks for the release alone, so the slider's dragging goes
  // on undisturbed beside it.
  struct Snap : engine::Component, engine::ui::PointerHandler {
    unsigned HandledEvents() const override { return Up; }
    void OnPointerUp(engine::ui::PointerEventData&) override {
      auto* s = GetComponent<Slider>();
      if (std::abs(s->value()) < 0.2f) s->SetValue(0);
    }
  };
  slider->gameObject()->AddComponent<Snap>();
  MouseDown({XOf(0) + 20, 540});  // on the handle, 20 px right of its centre
  // Taken as a track position, 20 pixels would mean a value of 0.04. The grab offset is kept
  // instead, so the later move to 1030 gives 0.1, not 0.14.
  EXPECT_FLOAT_EQ(slider->value(), 0);
  MouseMove({XOf(0.1f) + 20, 540});
  EXPECT_NEAR(slider->value(), 0.1f, 1e-4f);
  MouseUp({XOf(0.1f) + 20, 540});
  EXPECT_FLOAT_EQ(slider->value(), 0);  // the lever snapped back on release
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
  slider->SetInteractable(false);
  // The press is on the track, where an interactable slider would go to 0.5 at once.
  MouseDrag({XOf(0.5f), 540}, {XOf(0.9f), 540}, 3);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
