#pragma once
#include "game/controls/GenericInput.h"

// Steering with the two on-screen arrow buttons. A held arrow steers twice as fast as
// the shared step alone, and a released helm also drifts back by one physics step.
class ArrowsInput : public GenericInput {
 public:
  const InputProperties& GetUserInput() override;
};
