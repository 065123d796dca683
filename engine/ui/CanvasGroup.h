#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Alpha and interactivity for a whole subtree. Alpha multiplies down the tree;
// a group that is not interactable or does not block raycasts switches that off for
// everything below it, unless a lower group ignores its parents.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // False when an enabled group on the object or above it is not interactable.
  static bool AllowsInteraction(const GameObject& object);

  void Fields(FieldVisitor& v) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
