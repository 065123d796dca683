#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

// The hub for button presses: buttons report here and screens listen by button name.
// It also turns the device back key into an event.
class UserInputManager : public engine::Component {
 public:
  // (button object, pointer id: the touch's id while a touch is down, else -1)
  static inline engine::Event<engine::GameObject*, int> onButtonDown;
  static inline engine::Event<engine::GameObject*, int> onButtonUp;
  static inline engine::Event<engine::GameObject*, int> onButtonClick;
  static inline engine::Event<> onBackButtonPressed;

  static void TriggerButtonDownEvent(engine::GameObject* button, int id);
  static void TriggerButtonUpEvent(engine::GameObject* button, int id);
  static void TriggerButtonClickEvent(engine::GameObject* button, int id);
  static void TriggerBackButtonPressedEvent();

  void Update() override;
};
