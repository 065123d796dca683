/*
 * Carries error texts from the social layer to whoever has subscribed, through one static event.
 */
#pragma once
#include <string>

#include "engine/core/Event.h"

// Notifications of the social layer.
class FbEvents {
 public:
  static inline engine::Event<const std::string&> onErrorMessage;
  static void errorMessage(const std::string& message) {
    if (onErrorMessage.HasHandlers()) onErrorMessage.Invoke(message);
  }
};
