#include "game/screens/MyButton.h"

#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "game/screens/UserInputManager.h"

REGISTER_COMPONENT(MyButton);

namespace {

// Touch ids let multi-touch controls tell fingers apart; the mouse reports -1.
int PointerId(const engine::ui::PointerEventData& data) {
  return engine::Input::touchCount() >= 1 ? data.pointerId : -1;
}

}  // namespace

void MyButton::OnPointerDown(engine::ui::PointerEventData& data) {
  // Only the pressed tint: the button has no action of its own, screens react to the event.
  Button::OnPointerDown(data);
  if (IsInteractable()) UserInputManager::TriggerButtonDownEvent(gameObject(), PointerId(data));
}

void MyButton::OnPointerUp(engine::ui::PointerEventData& data) {
  Button::OnPointerUp(data);
  if (IsInteractable()) UserInputManager::TriggerButtonUpEvent(gameObject(), PointerId(data));
}

void MyButton::OnPointerClick(engine::ui::PointerEventData& data) {
  Button::OnPointerClick(data);
  if (IsInteractable()) UserInputManager::TriggerButtonClickEvent(gameObject(), PointerId(data));
}
