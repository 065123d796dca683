#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children side by side, left to right, `spacing` apart, the row placed by the child
// alignment. With childControlWidth and childForceExpandWidth the children share the
// width equally (likewise for height); otherwise they keep their own sizes. With
// fitWidthToChildren the group's own width follows its row (a scroll view's content).
class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  void SetChildControl(bool width, bool height) { controlWidth_ = width, controlHeight_ = height; }
  void SetChildForceExpand(bool width, bool height) { expandWidth_ = width, expandHeight_ = height; }
  void SetFitWidthToChildren(bool fit) { fitWidth_ = fit; }

  bool Arrange(const Rect& rect) override;
  void Fields(FieldVisitor& v) override;

 private:
  float spacing_ = 0;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandWidth_ = true;
  bool expandHeight_ = true;
  bool fitWidth_ = false;
};

}  // namespace engine::ui
