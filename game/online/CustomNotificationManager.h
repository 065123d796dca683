#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TimeSpan.h"

// Local notifications. The desktop has none, so every operation does nothing.
class CustomNotificationManager : public engine::Component {
 public:
  // The persistent "NotificationManager", created on first use.
  static CustomNotificationManager* Instance();
  void AddNotification(const std::string&, const std::string&, TimeSpan) {}
  void CancelAll() {}
  void RequestNotificationPermission() {}

 private:
  static inline engine::Ref<CustomNotificationManager> instance;
};
