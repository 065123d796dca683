#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws: a generated one by key
// ("gen:box?x=2&y=1&z=4", see MeshGenerators) or one made by code.
class MeshFilter : public Component {
 public:
  std::string mesh;  // the key

  void Fields(FieldVisitor& visitor) override;
  // The mesh, made from the key on first use; null when there is none.
  const std::shared_ptr<const Mesh>& sharedMesh();
  void SetMesh(std::shared_ptr<const Mesh> mesh);

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::string madeFrom_;
};

}  // namespace engine
