/*
 * Makes the renderer's one material on first request and keeps it in slot 0, so changes to
 * materialSpec after that have no effect.
 */
#include "engine/render/DynamicRenderer.h"

#include "engine/resources/FieldVisitor.h"

namespace engine {

void DynamicRenderer::MaterialField(FieldVisitor& v) { v.Field("material", materialSpec); }

MaterialSlots& DynamicRenderer::Slots() {
  if (!slots_.built()) {
    // A spec with only colours, say, still counts as not given: PrepareDefault then runs after
    // those colours are applied.
    const bool given = !materialSpec.file.empty() || !materialSpec.shader.empty();
    MaterialSpec spec = materialSpec;
    if (!given) spec.shader = DefaultShader();
    slots_.Build({spec}, DefaultShader());
    if (!given) PrepareDefault(*slots_.Own(0));
  }
  return slots_;
}

Material* DynamicRenderer::material() { return Slots().Own(0); }

std::shared_ptr<Material> DynamicRenderer::sharedMaterial() { return Slots().shared(0); }

}  // namespace engine
