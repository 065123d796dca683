#pragma once
#include "game/tutorial/TutorialPopup.h"

// The first voyage's pause: resume it, or leave for the main menu, which starts the
// whole tutorial again next time.
class TutorialPausePopup : public TutorialPopup {
 public:
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

 private:
  bool leaving_ = false;
};
