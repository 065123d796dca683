#pragma once
#include <string>

#include "engine/render/MeshGenerators.h"
#include "game/ship/graphics/MeshBuilder.h"

// The oil platform: deck on legs, derrick, flare boom, helideck and deck crane.
class OffshoreRig {
 public:
  static bool Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b);
};
