#pragma once

namespace engine {

// Adds the box, plane, cylinder and sphere generators to MeshGenerators.
void RegisterBuiltinMeshes();

}  // namespace engine
