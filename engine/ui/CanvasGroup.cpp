/*
 * Holds the settings that apply to an object and those below it, keeps alpha within 0 to 1, and
 * decides whether an object may be interacted with.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine::ui {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  // The nearest group is asked first. One that forbids interaction ends the search even if it
  // ignores its parents; one that allows it and ignores them hides any refusal higher up.
  for (const GameObject* o = &object; o; o = o->parentObject())
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable_) return false;
      if (group->ignoreParentGroups_) return true;
    }
  return true;
}

void CanvasGroup::Fields(FieldVisitor& v) {
  v.Field("alpha", alpha_);
  v.Field("interactable", interactable_);
  v.Field("blocksRaycasts", blocksRaycasts_);
  v.Field("ignoreParentGroups", ignoreParentGroups_);
  // A reading visitor may have stored a value out of range, so 1.5 becomes 1 here.
  alpha_ = Mathf::Clamp01(alpha_);
}

}  // namespace engine::ui
