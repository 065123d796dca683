#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// How far a part that cannot be used yet is faded.
inline constexpr float kDimmed = 0.5f;

// Screens fill and show their parts through references a template may leave empty.
inline void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->SetText(value);
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->SetActive(active);
}
