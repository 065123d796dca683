/*
 * Passes button and back key presses to whichever handlers are registered on the static events.
 * The Trigger methods are static too, so a caller needs no instance; only the polling of the back
 * key in Update does.
 */
#include "game/screens/UserInputManager.h"

#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(UserInputManager);

void UserInputManager::TriggerButtonDownEvent(engine::GameObject* button, int id) {
  if (onButtonDown.HasHandlers()) onButtonDown.Invoke(button, id);
}

void UserInputManager::TriggerButtonUpEvent(engine::GameObject* button, int id) {
  if (onButtonUp.HasHandlers()) onButtonUp.Invoke(button, id);
}

void UserInputManager::TriggerButtonClickEvent(engine::GameObject* button, int id) {
  if (onButtonClick.HasHandlers()) onButtonClick.Invoke(button, id);
}

void UserInputManager::TriggerBackButtonPressedEvent() {
  if (onBackButtonPressed.HasHandlers()) onBackButtonPressed.Invoke();
}

void UserInputManager::Update() {
  // The key is looked up by name once, on the first Update, and then kept.
  static const engine::KeyCode back = engine::Input::KeyFromName("Escape");
  if (engine::Input::GetKeyDown(back)) TriggerBackButtonPressedEvent();
}
