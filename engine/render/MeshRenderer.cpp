/*
 * Gives a renderer its material slots and its world box. The slots are built from materialSpecs
 * when a material call first needs them, while the mesh stays with the MeshFilter on the same
 * object.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Fields(FieldVisitor& v) {
  v.Field("materials", materialSpecs);
  v.Field("castShadows", castShadows);
  v.Field("receiveShadows", receiveShadows);
}

MaterialSlots& MeshRenderer::Slots() {
  // Once the slots are built, later edits to materialSpecs are not read here.
  if (!slots_.built()) slots_.Build(materialSpecs, "Lit");
  return slots_;
}

int MeshRenderer::materialCount() { return Slots().count(); }

Material* MeshRenderer::material(int index) { return Slots().Own(index); }

// Goes through material(), so it asks for the renderer's own copy in every slot, not the shared
// ones.
std::vector<Material*> MeshRenderer::materials() {
  std::vector<Material*> out;
  for (int i = 0; i < materialCount(); ++i) out.push_back(material(i));
  return out;
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial(int index) { return Slots().shared(index); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m, int index) {
  Slots().SetShared(index, std::move(m));
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  Slots().SetAllShared(std::move(m));
}

MeshFilter* MeshRenderer::meshFilter() const { return GetComponent<MeshFilter>(); }

Bounds MeshRenderer::bounds() const {
  MeshFilter* filter = meshFilter();
  // The nullptr branch makes this a shared_ptr copy, which the reference keeps alive until the
  // function returns.
  const auto& mesh = filter ? filter->sharedMesh() : nullptr;
  return mesh ? mesh->bounds().Transformed(transform()->localToWorldMatrix()) : Bounds{};
}

}  // namespace engine
