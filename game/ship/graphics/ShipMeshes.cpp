/*
 * Builds a ship's geometry and hands out one part of it as a mesh. A "ship" key reaches Generate,
 * which parses the name and calls Part; Part has Build make the hull and the outfit for the
 * design's style, then converts the requested builders. Failures are logged and come back as null.
 */
#include "game/ship/graphics/ShipMeshes.h"

#include "engine/core/Log.h"
#include "engine/render/MeshGenerators.h"
#include "game/ship/graphics/ContainerShipOutfit.h"
#include "game/ship/graphics/CruiseShipOutfit.h"
#include "game/ship/graphics/LinerOutfit.h"
#include "game/ship/graphics/ShipDesigns.h"
#include "game/ship/graphics/TankerOutfit.h"

using engine::Log;
using engine::Mesh;
using engine::MeshGenerators;

namespace {

// Moves the mesh out of the builder, which must not be read afterwards. An empty builder gives
// null, which Part reports as a missing part.
std::shared_ptr<Mesh> Single(MeshBuilder& builder) {
  if (builder.triangleCount() == 0) return nullptr;
  return std::make_shared<Mesh>(std::move(builder.mesh()));
}

std::shared_ptr<Mesh> Body(ShipModel& model) {
  auto mesh = std::make_shared<Mesh>();
  // Empty slots are appended too, in enum order, because a submesh's position has to match its
  // livery material.
  for (MeshBuilder& slot : model.body) mesh->Append(slot.mesh(), true);
  return mesh;
}

std::shared_ptr<Mesh> Generate(const MeshGenerators::Params& params) {
  const std::string name = params.Text("name"), part = params.Text("part", "body");
  const auto boat = ParseEnum<BoatName>(name);
  if (!boat) {
    Log::Error("Ship mesh: '" + name + "' is no ship; the key needs name=<BoatName>");
    return nullptr;
  }
  return ShipMeshes::Part(*boat, part);
}

// The comma expression registers the generator while the file's statics are initialised; the bool
// exists only to make that happen.
[[maybe_unused]] const bool registered = (MeshGenerators::Register("ship", Generate), true);

}  // namespace

ShipModel ShipMeshes::Build(BoatName boat) {
  const ShipDesign& design = ShipDesigns::Of(boat);
  const HullShape hull(design);
  ShipModel model;
  hull.Build(model);
  switch (design.style) {
    case ShipDesign::Style::Tanker: TankerOutfit::Build(design, hull, model); break;
    case ShipDesign::Style::Container: ContainerShipOutfit::Build(design, hull, model); break;
    case ShipDesign::Style::Cruise: CruiseShipOutfit::Build(design, hull, model); break;
    case ShipDesign::Style::Liner: LinerOutfit::Build(design, hull, model); break;
  }
  return model;
}

std::shared_ptr<Mesh> ShipMeshes::Part(BoatName boat, const std::string& part) {
  // The whole ship is built for each call, so asking for three parts builds it three times.
  ShipModel model = Build(boat);
  std::shared_ptr<Mesh> mesh;
  if (part == "body")
    mesh = Body(model);
  else if (part == "windows")
    mesh = Single(model.windows);
  else if (part == "details")
    mesh = Single(model.details);
  else if (part == "cargo")
    mesh = Single(model.cargo);
  if (!mesh)
    Log::Error("Ship mesh: " + std::string(EnumName(boat)) + " has no part '" + part +
               "' (body, windows, details; cargo on container ships)");
  return mesh;
}
