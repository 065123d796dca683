#pragma once

// What the speed-boost button offers.
enum class SpeedBoostState : int {
  CannotUse = 0,
  NotBoughtCanUse = 1,
  BoughtAndCanUseAndNotActive = 2,
  BoughtAndCanUseAndActive = 3,
};
