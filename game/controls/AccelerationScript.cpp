/*
 * Wraps the slider on the same object as an engine lever, looking it up on each call, so the
 * slider's value is the only copy of the lever position. Without a slider, writes do nothing, the
 * lever reads 0 and it counts as locked.
 */
#include "game/controls/AccelerationScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Slider.h"

REGISTER_COMPONENT(AccelerationScript);

engine::ui::Slider* AccelerationScript::slider() const { return GetComponent<engine::ui::Slider>(); }

void AccelerationScript::Initialize(float accPercent) {
  if (!slider()) engine::Log::Warning("AccelerationScript on \"" + name() + "\": no Slider on the lever");
  SetInput(accPercent);
}

void AccelerationScript::SetInput(float accPercent) {
  if (engine::ui::Slider* s = slider()) s->SetValue(accPercent);
}

float AccelerationScript::GetInput() const {
  const engine::ui::Slider* s = slider();
  return s ? s->value() : 0.0f;
}

void AccelerationScript::EnableInput() {
  if (engine::ui::Slider* s = slider()) s->SetInteractable(true);
}

void AccelerationScript::DisableInput() {
  if (engine::ui::Slider* s = slider()) s->SetInteractable(false);
}

bool AccelerationScript::IsLocked() const {
  const engine::ui::Slider* s = slider();
  return !s || !s->IsInteractable();
}

void AccelerationScript::OnPointerUp(engine::ui::PointerEventData&) {
  // A locked lever cannot have been moved, so it keeps its value.
  if (IsLocked()) return;
  // The comparison is strict and works in both directions: -0.15 snaps to 0, while exactly 0.2
  // stays.
  if (std::abs(GetInput()) < snapToZeroBelow) SetInput(0);
}
