#pragma once
#include <string>

#include "engine/render/MeshGenerators.h"
#include "game/ship/graphics/MeshBuilder.h"

// Houses, apartment blocks, bell towers, domed halls and minarets of the towns behind the quays.
class TownBuildings {
 public:
  static bool Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b);
};
