#pragma once
#include <string>

#include "engine/render/MeshGenerators.h"
#include "game/ship/graphics/MeshBuilder.h"

// Warehouses, gantry cranes, oil tanks and terminal buildings.
class PortIndustry {
 public:
  static bool Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b);
};
