/*
 * Holds two helpers that the paint and text editors share: one turns a picked colour into its
 * stored form, the other shows whether an apply button can be used.
 */
#include "game/harbor/EditorControls.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

CustomColor ClampedColor(const engine::Color& color, float scale) {
  // With scale 2, channels 1.3, 0.5 and -0.1 become 2, 1 and 0. The fourth value is the scale
  // itself; the picked alpha is not used.
  auto c = [scale](float v) { return engine::Mathf::Clamp01(v) * scale; };
  return {c(color.r), c(color.g), c(color.b), scale};
}

void DimApply(const engine::Ref<engine::GameObject>& button, std::initializer_list<engine::GameObject*> parts,
              bool offered) {
  if (!button) return;
  if (auto* selectable = button->GetComponent<engine::ui::Selectable>()) selectable->SetInteractable(offered);
  for (engine::GameObject* part : parts) {
    // Callers pass null for a label that is not set, so such parts are skipped.
    auto* graphic = part ? part->GetComponent<engine::ui::Graphic>() : nullptr;
    if (!graphic) continue;
    engine::Color c = graphic->color();
    c.a = offered ? 1 : 0.5f;
    graphic->SetColor(c);
  }
}
