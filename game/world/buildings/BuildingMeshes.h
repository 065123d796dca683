#pragma once
#include <memory>

#include "engine/render/MeshGenerators.h"

// The "gen:building?kind=...&..." meshes of the ports: one flat-shaded, vertex-coloured
// mesh per key, with lit-at-night parts marked in the colour's alpha.
class BuildingMeshes {
 public:
  static std::shared_ptr<engine::Mesh> Generate(const engine::MeshGenerators::Params& params);
};
