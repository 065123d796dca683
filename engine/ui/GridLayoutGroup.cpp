/*
 * Lays children out in equal cells. Arrange takes a column count from Columns, derives the rows,
 * aligns the whole block in the inner rectangle and hands each child its cell. The group's own
 * size is left alone, so Arrange returns false on every path.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

REGISTER_COMPONENT(GridLayoutGroup);

namespace {

constexpr std::array<std::string_view, 3> kConstraintNames = {"Flexible", "FixedColumnCount", "FixedRowCount"};

}  // namespace

int GridLayoutGroup::Columns(const Rect& inner, int count) const {
  const int fixed = std::max(1, constraintCount_);
  int columns;
  switch (constraint_) {
    case Constraint::FixedColumnCount: columns = fixed; break;
    // Rounds up: 7 children in 3 rows take (7 + 2) / 3 = 3 columns. The row count acts as a
    // ceiling, since 4 children take 2 columns and so fill only 2 rows.
    case Constraint::FixedRowCount: columns = (count + fixed - 1) / fixed; break;
    default: {
      const float step = cellSize_.x + spacing_.x;
      // n columns have n - 1 gaps, so one spacing is added before dividing: width 320, cells of
      // 100 and spacing 10 give 330 / 110 = 3. The small addend keeps rounding error from dropping
      // an exact fit to 2.
      columns = step > 0 ? int(std::floor((inner.width() + spacing_.x + 1e-3f) / step)) : count;
    }
  }
  // At least 1 because Arrange divides by the result; at most the child count, so that empty
  // columns don't widen the block being aligned.
  return std::clamp(columns, 1, std::max(1, count));
}

bool GridLayoutGroup::Arrange(const Rect& rect) {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return false;
  const Rect inner = Inner(rect);
  const int count = int(children.size());
  const int columns = Columns(inner, count);
  const int rows = (count + columns - 1) / columns;
  const Vector2 block{float(columns) * cellSize_.x + float(columns - 1) * spacing_.x,
                      float(rows) * cellSize_.y + float(rows - 1) * spacing_.y};
  const Vector2 align = AnchorFraction(childAlignment());
  const float left = inner.min.x + (inner.width() - block.x) * align.x;
  // y points up: align.y of 1 puts the block's top at inner.max.y, 0 puts its bottom at
  // inner.min.y.
  const float top = inner.max.y - (inner.height() - block.y) * (1 - align.y);
  for (int i = 0; i < count; ++i) {
    const float x = left + float(i % columns) * (cellSize_.x + spacing_.x);
    const float y = top - float(i / columns) * (cellSize_.y + spacing_.y);
    children[size_t(i)]->SetRectInParent(rect, {{x, y - cellSize_.y}, {x + cellSize_.x, y}});
  }
  return false;
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v.Field("cellSize", cellSize_);
  v.Field("spacing", spacing_);
  EnumField(v, "constraint", constraint_, kConstraintNames);
  v.Field("constraintCount", constraintCount_);
}

}  // namespace engine::ui
