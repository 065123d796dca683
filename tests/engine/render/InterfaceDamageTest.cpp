#include "engine/render/InterfaceDamage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::Color;
using engine::DrawList2D;
using engine::IndexRange;
using engine::InterfaceDamage;
using engine::PixelRect;

namespace {

constexpr int kFrameWidth = 320, kFrameHeight = 180;

std::shared_ptr<engine::Image> Picture() {
  auto image = std::make_shared<engine::Image>();
  image->width = image->height = 1;
  image->pixels = {255, 255, 255, 255};
  return image;
}

// Every triangle of the list counts as drawn, as the interface pass would pick them.
std::vector<PixelRect> Update(InterfaceDamage& damage, const DrawList2D& list) {
  std::vector<uint32_t> visible;
  std::vector<IndexRange> ranges;
  for (const auto& command : list.commands) {
    ranges.push_back({uint32_t(visible.size()), command.indexCount});
    visible.insert(visible.end(), list.indices.begin() + command.firstIndex,
                   list.indices.begin() + command.firstIndex + command.indexCount);
  }
  return damage.Update(list, visible, ranges, kFrameWidth, kFrameHeight);
}

bool Covers(const std::vector<PixelRect>& rects, const PixelRect& area) {
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x) {
      bool inside = false;
      for (const PixelRect& r : rects) inside = inside || (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1);
      if (!inside) return false;
    }
  return true;
}

long Area(const std::vector<PixelRect>& rects) {
  long area = 0;
  for (const PixelRect& r : rects) area += r.area();
  return area;
}

struct Scene {
  std::shared_ptr<engine::Image> picture = Picture();
  PixelRect moving{100, 50, 140, 90};  // where the second quad is
  Color tint = Color::White();
  engine::ClipRect clip;
  bool extra = false;
  DrawList2D Build() const {
    DrawList2D list;
    list.AddQuad({10, 10}, {30, 30}, {0, 0}, {1, 1}, Color::White(), nullptr);
    list.PushClip(clip);
    list.AddQuad({float(moving.x0), float(moving.y0)}, {float(moving.x1), float(moving.y1)}, {0, 0}, {1, 1}, tint,
                 picture);
    list.PopClip();
    if (extra) list.AddQuad({200, 100}, {220, 120}, {0, 0}, {1, 1}, Color::White(), nullptr);
    return list;
  }
};

}  // namespace

// The first list, and one at a new screen size, are new everywhere; an unchanged list is new nowhere.
TEST(InterfaceDamage, TheFirstListIsWholeAndAnUnchangedOneIsEmpty) {
  InterfaceDamage damage;
  const Scene scene;
  EXPECT_EQ(Update(damage, scene.Build()), (std::vector<PixelRect>{{0, 0, kFrameWidth, kFrameHeight}}));
  EXPECT_TRUE(Update(damage, scene.Build()).empty());
  std::vector<uint32_t> visible;
  EXPECT_EQ(damage.Update(DrawList2D{}, visible, {}, kFrameWidth / 2, kFrameHeight).size(), 1u);
}

// Each way a command can change dirties where it was and where it is now, and no more than
// the changed command's reach (the still quad at the top-left stays clean).
TEST(InterfaceDamage, EveryChangeOfACommandIsCoveredBeforeAndAfter) {
  const PixelRect before{100, 50, 140, 90};
  struct Case {
    std::string what;
    std::function<void(Scene&)> change;
    PixelRect was, is;
  };
  const std::vector<Case> cases = {
      {"moved", [](Scene& s) { s.moving = {150, 60, 190, 100}; }, before, {150, 60, 190, 100}},
      {"colour", [](Scene& s) { s.tint = Color(1, 0.5f, 0.5f, 1); }, before, before},
      {"alpha only", [](Scene& s) { s.tint = Color(1, 1, 1, 0.5f); }, before, before},
      {"picture repainted", [](Scene& s) { ++s.picture->revision; }, before, before},
      {"another picture", [](Scene& s) { s.picture = Picture(); }, before, before},
      {"clipped", [](Scene& s) { s.clip = {100, 50, 20, 20}; }, before, {100, 50, 120, 70}},
      {"command added", [](Scene& s) { s.extra = true; }, {}, {200, 100, 220, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InterfaceDamage damage;
    Scene scene;
    Update(damage, scene.Build());
    c.change(scene);
    const auto changed = Update(damage, scene.Build());
    EXPECT_TRUE(Covers(changed, c.was));
    EXPECT_TRUE(Covers(changed, c.is));
    for (const PixelRect& r : changed) EXPECT_FALSE(r.Overlaps({12, 12, 28, 28})) << "the still quad";
  }
}

// Changes scattered over the screen come back as a few rectangles that still cover all
// of them, without growing to the whole screen.
TEST(InterfaceDamage, ScatteredChangesMergeIntoAFewRectangles) {
  auto build = [](float shift) {
    DrawList2D list;
    for (int i = 0; i < 12; ++i) {
      const float x = float(i % 4) * 80 + 5, y = float(i / 4) * 60 + 5;
      list.AddQuad({x, y}, {x + 10 + shift, y + 10}, {0, 0}, {1, 1}, Color::White(), nullptr);
      list.commands.back().clip = {x - 1, y - 1, 30, 30};  // one command per quad
    }
    return list;
  };
  InterfaceDamage damage;
  Update(damage, build(0));
  const auto changed = Update(damage, build(2));
  EXPECT_LE(changed.size(), size_t(InterfaceDamage::kMaxRects));
  for (int i = 0; i < 12; ++i) {
    const int x = i % 4 * 80 + 5, y = i / 4 * 60 + 5;
    EXPECT_TRUE(Covers(changed, {x, y, x + 12, y + 10})) << i;
  }
  EXPECT_LT(Area(changed), long(kFrameWidth) * kFrameHeight / 2);
}

// The picture is laid on only over tiles that hold something.
TEST(InterfaceDamage, CoveredTilesHoldEveryDrawnTriangleAndNoEmptyRow) {
  InterfaceDamage damage;
  Update(damage, Scene{}.Build());
  const auto tiles = damage.Covered(32);
  EXPECT_TRUE(Covers(tiles, {10, 10, 30, 30}));
  EXPECT_TRUE(Covers(tiles, {100, 50, 140, 90}));
  EXPECT_LT(Area(tiles), 10L * 32 * 32);
  for (const PixelRect& r : tiles)
    EXPECT_FALSE(r.Overlaps({0, 128, kFrameWidth, kFrameHeight})) << "nothing drawn down there";
}
