#pragma once

namespace engine {

// Adds the box, plane, sea, cylinder and sphere generators to MeshGenerators. The sea
// ("sea?size=2400&cell=10&detail=400&outer=12") is a plane with `cell`-metre squares
// out to `detail` from its middle and `outer` ever wider rows beyond, to the edge.
void RegisterBuiltinMeshes();

}  // namespace engine
