/*
 * Arranges a row in three steps: measure every child against the given rectangle, optionally
 * resize the group to the row's total width, then place the children. Placement has to come last
 * because it needs the final rectangle. The result tells the caller whether the group's own width
 * was changed.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

REGISTER_COMPONENT(HorizontalLayoutGroup);

namespace {

// A child's size inside its parent's rectangle, from its anchors and size delta.
Vector2 SizeIn(const RectTransform& child, const Rect& parent) {
  return (child.anchorMax() - child.anchorMin()) * parent.size() + child.sizeDelta();
}

}  // namespace

bool HorizontalLayoutGroup::Arrange(const Rect& given) {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return false;
  Rect rect = given;
  const float gaps = spacing_ * float(children.size() - 1);
  std::vector<Vector2> sizes;
  for (RectTransform* child : children) {
    Vector2 size = SizeIn(*child, rect);
    // Both flags are needed, otherwise the child's own width stands. Three children with spacing
    // 10 in an inner width of 320 get (320 - 20) / 3 = 100 each.
    if (controlWidth_ && expandWidth_) size.x = (Inner(rect).width() - gaps) / float(children.size());
    if (controlHeight_ && expandHeight_) size.y = Inner(rect).height();
    // Gaps wider than the inner rectangle would make the shared width negative.
    sizes.push_back(glm::max(size, Vector2(0)));
  }
  float total = gaps;
  for (const Vector2& s : sizes) total += s.x;

  bool resized = false;
  auto* own = GetComponent<RectTransform>();
  const float fitted = total + padding().horizontal();
  // The tolerance keeps rounding differences from being reported as a resize.
  if (fitWidth_ && own && std::abs(fitted - rect.width()) > 1e-3f) {
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, fitted);
    // The local rectangle has its origin at the pivot, so it is rebuilt to match the new width:
    // pivot 0.5 and width 400 give -200 to 200.
    rect.min.x = -own->pivot().x * fitted;
    rect.max.x = rect.min.x + fitted;
    resized = true;
  }

  // Taken afresh, as rect may just have changed.
  const Rect inner = Inner(rect);
  const Vector2 align = AnchorFraction(childAlignment());
  float x = inner.min.x + (inner.width() - total) * align.x;
  for (size_t i = 0; i < children.size(); ++i) {
    const float y = inner.min.y + (inner.height() - sizes[i].y) * align.y;
    children[i]->SetRectInParent(rect, {{x, y}, {x + sizes[i].x, y + sizes[i].y}});
    x += sizes[i].x + spacing_;
  }
  return resized;
}

void HorizontalLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v.Field("spacing", spacing_);
  v.Field("childControlWidth", controlWidth_);
  v.Field("childControlHeight", controlHeight_);
  v.Field("childForceExpandWidth", expandWidth_);
  v.Field("childForceExpandHeight", expandHeight_);
  v.Field("fitWidthToChildren", fitWidth_);
}

}  // namespace engine::ui
