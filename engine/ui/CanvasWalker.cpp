/*
 * Walks a canvas depth first from its root, carrying geometry, alpha, the raycast flag and the
 * clip down in a UINode. At each object it runs the canvas and layout groups, calls the visitor
 * and then descends, so a visitor sees an object before its children.
 */
#include "engine/ui/CanvasWalker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"

namespace engine::ui {

void CanvasWalker::Walk(const Canvas& canvas, Vector2 screen, const Visit& visit) {
  UINode root;
  root.object = canvas.gameObject();
  root.geometry = canvas.RootGeometry(screen);
  ApplyGroups(root);
  Arrange(root);
  visit(root);
  WalkChildren(root, visit);
}

void CanvasWalker::WalkChildren(const UINode& parent, const Visit& visit) {
  const std::optional<Rect> clip = ClipForChildren(parent);
  const auto& children = parent.object->children();
  // By index: a visitor may add children (a caret, say) while the walk runs.
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i].get();
    if (!child->activeSelf() || !child->IsAlive()) continue;
    // The copy hands the parent's alpha and raycast flag down; ApplyGroups then changes this
    // branch alone, and siblings start from the parent's values again.
    UINode node = parent;
    node.object = child;
    node.geometry = RectTransform::ChildGeometry(parent.geometry, *child);
    // A group that sized itself to its children moved its own edges.
    if (Arrange(node)) node.geometry = RectTransform::ChildGeometry(parent.geometry, *child);
    node.clip = clip;
    ApplyGroups(node);
    visit(node);
    WalkChildren(node, visit);
  }
}

void CanvasWalker::ApplyGroups(UINode& node) {
  for (const CanvasGroup* group : node.object->GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // Replaces what was inherited: with 0.5 from above and an own alpha of 0.8 the result is 0.8,
    // not 0.4.
    if (group->ignoreParentGroups()) {
      node.alpha = group->alpha();
      node.blocksRaycasts = group->blocksRaycasts();
    } else {
      node.alpha *= group->alpha();
      node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
    }
  }
}

bool CanvasWalker::Arrange(const UINode& node) {
  bool resized = false;
  // Arrange stands before the || so that each enabled group runs even after one has reported a
  // resize.
  for (LayoutGroup* group : node.object->GetComponents<LayoutGroup>())
    if (group->enabled()) resized = group->Arrange(node.geometry.rect) || resized;
  return resized;
}

std::optional<Rect> CanvasWalker::ClipForChildren(const UINode& node) {
  const Mask* mask = node.object->GetComponent<Mask>();
  // A mask limits its children and not itself; the masked object is visited with the clip from
  // above.
  if (!mask || !mask->enabled()) return node.clip;
  const Rect own = Affine::Bounds(node.geometry.toScreen, node.geometry.rect);
  return node.clip ? node.clip->Intersect(own) : own;
}

}  // namespace engine::ui
