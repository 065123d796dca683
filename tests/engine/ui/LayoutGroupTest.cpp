/*
 * Places cards in a 1000x300 row with the horizontal and grid layout groups and compares their
 * screen corners with positions worked out by hand. Row builds the parent and its children, a test
 * adds and configures a group, and Corners runs a layout pass before it reads positions. A changed
 * setting can therefore be checked through Corners at once, while reading a width directly needs a
 * pass first.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Affine.h"

using engine::GameObject;
using engine::Vector2;
using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

namespace {

// Screen-space bottom-left corners of the children, after a layout pass.
std::vector<Vector2> Corners(GameObject* parent) {
  engine::ui::Canvas::ForceUpdateCanvases();
  std::vector<Vector2> out;
  for (const auto& child : parent->children()) {
    const RectTransform::Geometry g = RectTransform::Resolve(*child);
    // Rounding to whole pixels lets the tests compare corners with exact equality. Inactive
    // children are listed too, so an index here is the child's index in the parent.
    out.push_back(glm::round(engine::ui::Affine::Point(g.toScreen, g.rect.min)));
  }
  return out;
}

class LayoutGroupTest : public UIFixture {
 protected:
  // A 1000x300 row in the middle of the screen: x 460..1460, y 390..690.
  GameObject* Row(int children) {
    GameObject* row = Element(MakeCanvas(), "row", {1000, 300});
    for (int i = 0; i < children; ++i) Element(row, "card" + std::to_string(i), {200, 100});
    return row;
  }
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenInARowByAlignment) {
  struct Case {
    TextAnchor alignment;
    std::vector<Vector2> corners;
  };
  // Three 200-wide cards and two gaps of 20 take 640. Centred on x 960 they start at 640; against
  // the right padding at 1440 they start at 800.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {{480, 580}, {700, 580}, {920, 580}}},        // padding 20, spacing 20
      {TextAnchor::MiddleCenter, {{640, 490}, {860, 490}, {1080, 490}}},
      {TextAnchor::LowerRight, {{800, 400}, {1020, 400}, {1240, 400}}},
  };
  GameObject* row = Row(3);
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->SetPadding({20, 20, 10, 10});
  layout->SetSpacing(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.alignment));
    layout->SetChildAlignment(c.alignment);
    EXPECT_EQ(Corners(row), c.corners);
  }
}

TEST_F(LayoutGroupTest, HorizontalCanShareTheWidthOrGrowToFitItsChildren) {
  GameObject* row = Row(4);
  row->transform()->Find("card3")->gameObject()->SetActive(false);  // inactive children take no room
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(50);
  // The three active cards share 1000 less two gaps of 50, so each is 300 wide, and they take the
  // row's full height, which puts their bottom at 390.
  layout->SetChildControl(true, true);
  EXPECT_EQ(Corners(row)[1], Vector2(460 + 300 + 50, 390));
  EXPECT_FLOAT_EQ(row->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->width(), 300);

  layout->SetChildControl(false, false);  // the cards keep the 300 they were given
  layout->SetSpacing(80);
  layout->SetFitWidthToChildren(true);
  engine::ui::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->width(), 3 * 300 + 2 * 80);
  EXPECT_EQ(Corners(row)[0], Vector2(960 - 530, 390));  // grown about its centred pivot
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
  GameObject* row = Row(5);
  auto* grid = row->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({300, 100});
  grid->SetSpacing({50, 20});
  // 1000 wide fits three 300-wide cells with 50 between them.
  EXPECT_THAT(Corners(row), testing::ElementsAre(Vector2(460, 590), Vector2(810, 590), Vector2(1160, 590),
                                                 Vector2(460, 470), Vector2(810, 470)));
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  // Two columns take 300 + 50 + 300 = 650, so they start at 960 - 325 = 635. The fifth card falls
  // in the third row, 2 * 120 below 590, at 350.
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  EXPECT_EQ(Corners(row)[4], Vector2(635, 350));
}

}  // namespace
