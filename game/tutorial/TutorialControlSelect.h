#pragma once
#include "game/core/enums/InputOptions.h"
#include "game/tutorial/TutorialPopup.h"

// The first lesson: the player picks how to steer. Each choice is kept in the
// settings and the card closes; the voyage takes the new controls when it resumes.
class TutorialControlSelect : public TutorialPopup {
 public:
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  void OnDestroy() override;

 private:
  bool chosen_ = false;
};
