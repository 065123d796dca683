#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in cells of cellSize, row by row from the top-left, `spacing` apart; the
// block of cells is placed by the child alignment. The column count fits the width,
// or is fixed (or follows from a fixed row count).
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  void SetConstraint(Constraint c, int count) { constraint_ = c, constraintCount_ = count; }

  bool Arrange(const Rect& rect) override;
  void Fields(FieldVisitor& v) override;

 private:
  int Columns(const Rect& inner, int count) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui
