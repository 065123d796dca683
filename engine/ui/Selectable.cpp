/*
 * Turns pointer events and the interactable switch into a state, and the state into a colour on
 * the target graphic. The pointer handlers only set flags; the state isn't stored, so currentState
 * works it out anew when asked. Update runs ApplyTint each frame, which is how a changed switch,
 * canvas group or colour block shows up without a notification. OnEnable snaps to the current tint
 * and OnDisable clears the flags.
 */
#include "engine/ui/Selectable.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnumField.h"

namespace engine::ui {
namespace {

constexpr std::array<std::string_view, 2> kTransitionNames = {"None", "ColorTint"};

Color Lerp(const Color& a, const Color& b, float t) {
  return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(*gameObject());
}

// Order decides: Disabled wins over a held press, and Pressed needs the pointer still inside, so
// dragging off a held control shows Normal and coming back shows Pressed again.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = targetGraphic_.get()) return g;
  return GetComponent<Graphic>();
}

Color Selectable::TintFor(State state) const {
  Color c;
  switch (state) {
    case State::Normal: c = colors_.normalColor; break;
    case State::Highlighted: c = colors_.highlightedColor; break;
    case State::Pressed: c = colors_.pressedColor; break;
    case State::Disabled: c = colors_.disabledColor; break;
  }
  const float k = colors_.colorMultiplier;
  return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), Mathf::Clamp01(c.a * k)};
}

void Selectable::ApplyTint(bool instant) {
  Graphic* graphic = targetGraphic();
  if (!graphic || transition_ != Transition::ColorTint) return;
  const Color target = TintFor(currentState());
  // This branch also keeps a zero fadeDuration out of the division below.
  if (instant || colors_.fadeDuration <= 0) {
    fadeFrom_ = fadeTo_ = target;
    fadeElapsed_ = colors_.fadeDuration;
    graphic->SetTint(target);
    return;
  }
  // A new target starts the fade from the graphic's present tint, so a change midway doesn't jump.
  // The reset and the first step share one call: with a 0.1 s fade and 0.02 s frames it already
  // moves a fifth of the way.
  if (!(target == fadeTo_)) {
    fadeFrom_ = graphic->tint();
    fadeTo_ = target;
    fadeElapsed_ = 0;
  }
  fadeElapsed_ += Time::unscaledDeltaTime();
  graphic->SetTint(Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / colors_.fadeDuration));
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint) g->SetTint(Color::White());
}

void Selectable::Update() { ApplyTint(false); }

void Selectable::Fields(FieldVisitor& v) {
  v.Field("interactable", interactable_);
  EnumField(v, "transition", transition_, kTransitionNames);
  v.Field("colors", colors_);
  v.Field("targetGraphic", targetGraphic_);
}

}  // namespace engine::ui
