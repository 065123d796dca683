#pragma once
#include "engine/ui/Button.h"

// The game's push button: it reports press, release and click to UserInputManager,
// where screens pick them up by the button's object name.
class MyButton : public engine::ui::Button {
 public:
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
};
