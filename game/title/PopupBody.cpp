/*
 * Spaces the rows of a popup in two passes: the first collects the active children that have a
 * rectangle and adds up their heights, the second walks down from the top edge and places each row
 * after an equal gap.
 */
#include "game/title/PopupBody.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void PopupBody::SpreadRows(engine::GameObject* body) {
  auto* frame = body ? body->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!frame) return;
  std::vector<engine::ui::RectTransform*> rows;
  float used = 0;
  for (int i = 0; i < body->transform()->childCount(); ++i) {
    engine::GameObject* child = body->transform()->GetChild(i)->gameObject();
    auto* row = child->GetComponent<engine::ui::RectTransform>();
    if (!child->activeSelf() || !row) continue;
    rows.push_back(row);
    used += row->height();
  }
  const engine::ui::Rect area = frame->rect();
  // There is a gap above the first row and below the last, so n rows make n + 1 gaps: a body 400
  // high with three rows of 60 gets (400 - 180) / 4 = 55. Rows higher than the body give a
  // negative gap and overlap.
  const float gap = (area.height() - used) / float(rows.size() + 1);
  float top = area.max.y;
  for (engine::ui::RectTransform* row : rows) {
    top -= gap;
    const float height = row->height();
    // localPosition is the pivot's offset from the row's anchor point in the body.
    const float anchorY = area.min.y + area.height() * row->anchorMin().y;
    // The row's bottom edge plus the pivot's share of the height: top 145, height 60 and pivot 0.5
    // give 145 - 60 + 30 = 115.
    const float pivotY = top - height + row->pivot().y * height;
    const engine::Vector3 at = row->transform()->localPosition();
    row->transform()->SetLocalPosition({at.x, pivotY - anchorY, at.z});
    top -= height;
  }
}
