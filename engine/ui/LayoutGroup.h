#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

// Places the active children (those with a RectTransform) of its object. The canvas
// walk runs it before the children are drawn or hit-tested.
class LayoutGroup : public Component {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& p) { padding_ = p; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  // Lays the children out in `rect`, the group's own rectangle in its own space.
  // Returns true when the group resized itself to fit them.
  virtual bool Arrange(const Rect& rect) = 0;
  void Fields(FieldVisitor& v) override;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  Rect Inner(const Rect& rect) const;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
