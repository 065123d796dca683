#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;

namespace {

// A 1000x400 view in the middle of the screen onto a 3000-wide row anchored at its
// left edge, scrolling sideways.
class ScrollRectTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    GameObject* view = Element(MakeCanvas(), "view", {1000, 400});
    view->AddComponent<engine::ui::Image>();
    scroll = view->AddComponent<ScrollRect>();
    content = Element(view, "content", {3000, 400}, {0, 0}, {0, 0.5f}, {0, 0.5f})->GetComponent<RectTransform>();
    content->SetPivot({0, 0.5f});
    scroll->SetContent(content);
    scroll->SetAxes(true, false);
  }
  float X() const { return content->anchoredPosition().x; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongItsAxisOnly) {
  scroll->SetInertia(false);
  MouseDown({1200, 540});
  MouseMove({1150, 560});  // starts the drag
  MouseMove({900, 600});
  EXPECT_FLOAT_EQ(X(), -250);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  MouseUp({900, 600});
  Frames(5);
  EXPECT_FLOAT_EQ(X(), -250);  // no inertia: it stays
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDown) {
  MouseDown({1200, 540});
  for (int i = 1; i <= 6; ++i) MouseMove({1200 - 30.0f * float(i), 540});
  MouseUp({1020, 540});
  const float released = X();
  std::vector<float> steps;
  for (int i = 0; i < 30; ++i) {
    const float before = X();
    Frames(1);
    steps.push_back(before - X());
  }
  EXPECT_LT(X(), released - 50);  // it kept going left
  EXPECT_GT(steps.front(), 0);
  EXPECT_LT(steps.back(), steps.front() * 0.5f);  // and slows down
  Frames(600);
  const float settled = X();
  Frames(10);
  EXPECT_FLOAT_EQ(X(), settled);  // and stops
}

TEST_F(ScrollRectTest, PulledPastTheEdgeItRubberBandsAndSpringsBack) {
  MouseDown({960, 540});
  MouseMove({980, 540});
  MouseMove({1360, 540});  // 380 past the left edge
  EXPECT_GT(X(), 0);
  EXPECT_LT(X(), 380);  // it stretches less than the pointer moved
  MouseUp({1360, 540});
  Frames(120);
  EXPECT_NEAR(X(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheFarEdge) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  MouseDown({1400, 540});
  MouseMove({1380, 540});
  for (int i = 0; i < 10; ++i) MouseMove({1380 - 300.0f * float(i + 1), 540});  // far past the right end
  EXPECT_FLOAT_EQ(X(), -2000);  // 3000 wide in a 1000 view
  MouseUp({-1620, 540});
  Frames(30);
  EXPECT_FLOAT_EQ(X(), -2000);
}

}  // namespace
