#pragma once
#include <vector>

#include "game/core/enums/AllPorts.h"

class GameStatusTracker;

// Guards the running job against a damaged save: a destination that is no place of
// the sea can never be reached, so its job is cancelled and the job board opens again.
class MissionValidator {
 public:
  // `places`: the places the voyage built. True when the job was cancelled.
  static bool CancelUnreachableJob(GameStatusTracker& status, const std::vector<AllPorts>& places);
};
