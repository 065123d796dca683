/*
 * Registers the button component and raises onClick for clicks while it is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/resources/ComponentRegistry.h"

namespace engine::ui {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine::ui
