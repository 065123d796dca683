#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/MaterialSlots.h"

namespace engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on the same object, submesh k with material k (the
// last material for any submesh beyond them).
class MeshRenderer : public Component {
 public:
  std::vector<MaterialSpec> materialSpecs;  // the "materials" field
  bool castShadows = false;
  bool receiveShadows = false;

  void Fields(FieldVisitor& visitor) override;

  int materialCount();
  // The renderer's own copies: changing them changes this renderer only.
  Material* material(int index = 0);
  std::vector<Material*> materials();
  // The materials as loaded, shared with every renderer that uses the same file.
  std::shared_ptr<Material> sharedMaterial(int index = 0);
  void SetSharedMaterial(std::shared_ptr<Material> material, int index = 0);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  MeshFilter* meshFilter() const;
  // World-space box around the drawn mesh; empty without one.
  Bounds bounds() const;

 private:
  MaterialSlots& Slots();
  MaterialSlots slots_;
};

}  // namespace engine
