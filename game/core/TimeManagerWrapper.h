#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/core/TimeSpan.h"

class TimeManager;

// Makes real-time timers by name, one per name, under the game manager's object.
class TimeManagerWrapper : public engine::Component {
 public:
  TimeManager* CreateNewTimeManager(const std::string& name, TimeSpan time,
                                    std::function<void(const std::string&)> _method, bool writeInSave);
};
