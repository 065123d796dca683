/*
 * Resolves the mesh key when the mesh is first asked for, and again once the key has changed.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Log.h"
#include "engine/render/MeshGenerators.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(MeshFilter);

void MeshFilter::Fields(FieldVisitor& v) { v.Field("mesh", mesh); }

const std::shared_ptr<const Mesh>& MeshFilter::sharedMesh() {
  if (mesh != madeFrom_) {
    // Remembered before resolving, so a bad key is logged once, not on every call.
    madeFrom_ = mesh;
    mesh_.reset();
    if (MeshGenerators::IsKey(mesh))
      mesh_ = MeshGenerators::Get(mesh);
    else if (!mesh.empty())
      Log::Error("MeshFilter on " + name() + ": '" + mesh + "' is not a mesh key (gen:<name>?...)");
  }
  return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<const Mesh> newMesh) {
  mesh_ = std::move(newMesh);
  // With both strings empty, sharedMesh() sees no change and keeps this mesh.
  mesh.clear();
  madeFrom_.clear();
}

}  // namespace engine
