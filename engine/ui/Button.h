#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A push button: pressed and released over it while interactable, it raises onClick.
// Derived buttons may override the pointer handlers; calling the base keeps the tint
// and onClick behaviour.
class Button : public Selectable {
 public:
  Event<> onClick;

  unsigned HandledEvents() const override { return Selectable::HandledEvents() | Click; }
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
