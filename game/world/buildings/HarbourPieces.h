#pragma once
#include <string>

#include "engine/render/MeshGenerators.h"
#include "game/ship/graphics/MeshBuilder.h"

// Quays, piers, breakwaters, lighthouses, the fuel dock and the repair slip.
class HarbourPieces {
 public:
  // False when the kind is not one of these.
  static bool Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b);
};
