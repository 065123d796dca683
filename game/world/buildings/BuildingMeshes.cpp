/*
 * Registers a mesh generator under "building" during static initialization and serves its requests
 * by offering one builder to each family of pieces until one accepts the kind.
 */
#include "game/world/buildings/BuildingMeshes.h"

#include "engine/core/Log.h"
#include "game/world/buildings/Greenery.h"
#include "game/world/buildings/HarbourPieces.h"
#include "game/world/buildings/OffshoreRig.h"
#include "game/world/buildings/PortIndustry.h"
#include "game/world/buildings/SmallCraft.h"
#include "game/world/buildings/TownBuildings.h"

namespace {
[[maybe_unused]] const bool registered =
    (engine::MeshGenerators::Register("building", BuildingMeshes::Generate), true);
}

std::shared_ptr<engine::Mesh> BuildingMeshes::Generate(const engine::MeshGenerators::Params& params) {
  const std::string kind = params.Text("kind");
  MeshBuilder builder;
  // The chain stops at the first family that returns true, so a kind known to two families goes to
  // the earlier one. A family that declines must leave the builder untouched for the next.
  const bool known = HarbourPieces::Build(kind, params, builder) || PortIndustry::Build(kind, params, builder) ||
                     TownBuildings::Build(kind, params, builder) || OffshoreRig::Build(kind, params, builder) ||
                     SmallCraft::Build(kind, params, builder) ||
                     Greenery::Build(kind, params, builder);
  if (!known) {
    engine::Log::Error("Building mesh: no kind '" + kind + "'");
    return nullptr;
  }
  return std::make_shared<engine::Mesh>(std::move(builder.mesh()));
}
