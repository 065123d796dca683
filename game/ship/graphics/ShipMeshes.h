#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "game/core/enums/BoatName.h"
#include "game/ship/graphics/ShipModel.h"

// The ships' meshes, made by code under the key
//   gen:ship?name=<BoatName>&part=<body|windows|details|cargo>
// body:    submeshes 0..4 for the livery slots Material0 (topsides), Material1 (waterline
//          band and bottom), Material2 (superstructure), Material3 (funnels),
//          Material4 (funnel tops and bands), then 5 for the deck;
// windows: one submesh, for a material with "_Emission" (lit at night);
// details: one submesh of vertex-coloured fittings (a white material shows them as made);
// cargo:   the container stacks, vertex-coloured; container ships only.
class ShipMeshes {
 public:
  static ShipModel Build(BoatName boat);
  // Null (with a logged error) for an unknown part or a ship without it.
  static std::shared_ptr<engine::Mesh> Part(BoatName boat, const std::string& part);
};
