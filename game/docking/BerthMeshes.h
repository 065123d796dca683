#pragma once
#include <memory>

#include "engine/render/MeshGenerators.h"

// The berth marker's drawing, for a ship 8 long and 1.5 wide lying along x with its
// bow toward +x: "gen:berth?part=paint" (the floating outline and the bow arrow),
// "part=posts" (corner posts; their lamp heads carry the glow mask) and "part=glow"
// (a soft light on the water and halos round the lamps, drawn additively).
class BerthMeshes {
 public:
  // The berth's outline: a little longer and wider than the ship it is made for.
  static constexpr float kLength = 10, kBeam = 2.4f;

  static std::shared_ptr<engine::Mesh> Generate(const engine::MeshGenerators::Params& params);
};
