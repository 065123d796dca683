/*
 * Gives concrete layout groups what they share: the list of children to place and the padded area
 * to place them in.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject()->children())
    if (child->activeSelf())
      if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

Rect LayoutGroup::Inner(const Rect& rect) const {
  // With y up, bottom padding raises min and top padding lowers max. Padding larger than the
  // rectangle leaves max below min.
  return {{rect.min.x + padding_.left, rect.min.y + padding_.bottom},
          {rect.max.x - padding_.right, rect.max.y - padding_.top}};
}

void LayoutGroup::Fields(FieldVisitor& v) {
  v.Field("padding", padding_);
  EnumField(v, "childAlignment", childAlignment_, kTextAnchorNames);
}

}  // namespace engine::ui
