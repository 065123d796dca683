#pragma once
#include <string>

#include "engine/render/MeshGenerators.h"
#include "game/ship/graphics/MeshBuilder.h"

// Moored working boats (tug, supply vessel, fishing boat) and a dolphin.
class SmallCraft {
 public:
  static bool Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b);
};
