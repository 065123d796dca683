/*
 * Checks how anchors, pivot, size, scale and rotation combine into a rectangle on the screen, and
 * that setting a screen position or a parent-space rectangle works back through the same chain.
 * ScreenRect resolves an element's geometry and takes the bounds of its transformed rectangle, and
 * RectNear compares both corners with a small tolerance. Expected values are in pixels with y up,
 * on a 1920x1080 screen unless a test resizes it.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/Affine.h"

using engine::GameObject;
using engine::Vector2;
using engine::ui::Rect;
using engine::ui::RectTransform;

namespace engine::ui {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect
// for failures to print readable corners.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
}
}  // namespace engine::ui

namespace {

constexpr float kEps = 0.01f;

// The element's rectangle on the screen, in pixels from the bottom-left corner.
Rect ScreenRect(const GameObject& o) {
  const RectTransform::Geometry g = RectTransform::Resolve(o);
  return engine::ui::Affine::Bounds(g.toScreen, g.rect);
}

MATCHER_P2(RectNear, min, max, "") {
  return glm::length(arg.min - Vector2(min)) < kEps && glm::length(arg.max - Vector2(max)) < kEps;
}

class RectTransformTest : public UIFixture {};

TEST_F(RectTransformTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Vector2 min, max;
  };
  // Size is the anchor span plus sizeDelta, and position moves the pivot from its anchor point.
  // Stretched over 1920x1080, a delta of -40, -20 leaves 1880x1060, a margin of 20 and 10 on each
  // side.
  const Case cases[] = {
      {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490}, {1060, 590}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10}, {1900, 1070}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {300, 80}, {10, -10}, {10, 990}, {310, 1070}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {-5, 5}, {1815, 5}, {1915, 55}},
      {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 60}, {0, 100}, {0, 610}, {1920, 670}},
      {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}, {960, 540}, {1060, 640}},
  };
  GameObject* canvas = MakeCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* o = Element(canvas, c.what, c.sizeDelta, c.position, c.anchorMin, c.anchorMax);
    o->GetComponent<RectTransform>()->SetPivot(c.pivot);
    EXPECT_THAT(ScreenRect(*o), RectNear(c.min, c.max));
  }
}

TEST_F(RectTransformTest, ParentScaleAndRotationCarryToChildren) {
  GameObject* canvas = MakeCanvas();
  GameObject* parent = Element(canvas, "parent", {400, 400});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = Element(parent, "child", {50, 50}, {0, 0}, {0, 0}, {0, 0});
  child->GetComponent<RectTransform>()->SetPivot({0, 0});
  // Scaled by 2 about its centre the parent covers 800x800 pixels from 560, 140. The child sits in
  // that corner and its 50 units become 100 pixels.
  EXPECT_THAT(ScreenRect(*child), RectNear(Vector2(560, 140), Vector2(660, 240)));

  parent->transform()->SetLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
  // The turn carries the parent's bottom-left corner to the bottom right at 1360, 140, and the
  // child now extends left and up from there.
  EXPECT_THAT(ScreenRect(*child), RectNear(Vector2(1260, 140), Vector2(1360, 240)));
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
  struct Case {
    int width, height;
    float scale;
  };
  // Width and height matched half and half in log space: sqrt(w/1920 * h/1080).
  const Case cases[] = {{1920, 1080, 1.0f}, {2400, 1080, 1.118034f}, {2048, 1536, 1.231680f}, {960, 540, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetSize(c.width, c.height);
    GameObject* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->size().x * c.scale, float(c.width), 0.01f);
    // A corner element stays in its corner and keeps its size in canvas units.
    GameObject* corner = Element(canvasObject, "corner", {100, 100}, {0, 0}, {1, 1}, {1, 1});
    corner->GetComponent<RectTransform>()->SetPivot({1, 1});
    // At 960x540 the scale is 0.5, so 100 units cover 50 pixels and the element spans 910, 490 to
    // 960, 540.
    const float side = 100 * c.scale;
    EXPECT_THAT(ScreenRect(*corner), RectNear(Vector2(c.width - side, c.height - side), Vector2(c.width, c.height)));
    // Destroyed within the pass, so the next screen size starts without this canvas.
    engine::DestroyImmediate(canvasObject);
  }
}

TEST_F(RectTransformTest, MovingLocalPositionMovesTheElementAndAPopupFarUpIsOffScreen) {
  GameObject* canvas = MakeCanvas();
  GameObject* popup = Element(canvas, "popup", {800, 600});
  popup->transform()->SetLocalPosition({0, 5000, 0});
  // The bottom edge is at 540 + 5000 - 300 = 5240, far above the screen's top.
  EXPECT_GT(ScreenRect(*popup).min.y, 1080.0f);
  popup->transform()->SetLocalPosition({0, 0, 0});
  EXPECT_THAT(ScreenRect(*popup), RectNear(Vector2(560, 240), Vector2(1360, 840)));
}

TEST_F(RectTransformTest, ScreenPositionRoundTripsUnderAScaledTurnedParent) {
  GameObject* canvas = MakeCanvas();
  GameObject* parent = Element(canvas, "parent", {300, 300}, {100, -50});
  parent->transform()->SetLocalScale({1.5f, 1.5f, 1});
  parent->transform()->SetLocalEulerAngles({0, 0, 30});
  auto* hand = Element(parent, "hand", {40, 40})->GetComponent<RectTransform>();
  hand->SetScreenPosition({300, 700});
  EXPECT_NEAR(glm::distance(hand->ScreenPosition(), Vector2(300, 700)), 0, kEps);
  // Under the parent's scale the hand is a 60-pixel square, turned by 30 degrees. An offset of 10,
  // -10 is inside it at any angle, while 60 pixels is beyond even its half diagonal of about 42.
  EXPECT_TRUE(hand->ContainsScreenPoint({310, 690}));
  EXPECT_FALSE(hand->ContainsScreenPoint({360, 700}));
}

TEST_F(RectTransformTest, SetRectInParentHonoursAnchorsAndPivot) {
  GameObject* canvas = MakeCanvas();
  auto* rt = Element(canvas, "e", {10, 10}, {0, 0}, {0.2f, 0}, {0.6f, 1})->GetComponent<RectTransform>();
  rt->SetPivot({0.25f, 0.75f});
  const Rect parent = RectTransform::Resolve(*canvas).rect;
  // The anchors span 768x1080, so a 300x100 result needs a negative size delta on both axes, and
  // the uneven pivot shows up any mistake in the offset.
  rt->SetRectInParent(parent, {{100, 200}, {400, 300}});
  EXPECT_THAT(ScreenRect(*rt->gameObject()), RectNear(Vector2(100, 200), Vector2(400, 300)));
}

}  // namespace
