#pragma once
#include "game/core/enums/SpeedBoostCategory.h"

// How much faster a bought boost lets the ship travel, by how it was bought.
struct SpeedBoostType {
  SpeedBoostCategory category;
  float xSpeed;
};
