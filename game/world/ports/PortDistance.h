/*
 * Pairs a place with a distance, zero until set.
 */
#pragma once
#include "game/core/enums/AllPorts.h"

struct PortDistance {
  AllPorts name = AllPorts::Alexandria;
  float distance = 0;
};
