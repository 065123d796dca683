#pragma once
#include <memory>

#include "game/controls/IUserInput.h"
#include "game/core/enums/InputOptions.h"

// Makes the control scheme the settings select.
class UserInputFactory {
 public:
  // An unknown value (a damaged or edited settings file) gets the arrows, the default scheme.
  static std::unique_ptr<IUserInput> Create(InputOptions input);
};
