/*
 * Puts one colour into the particle material of an object and its direct children. Objects without
 * a particle system are skipped, and deeper descendants are left alone.
 */
#include "game/environment/EmisColor.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {
void Paint(engine::GameObject& object, const engine::Color& color) {
  if (auto* particles = object.GetComponent<engine::ParticleSystem>()) particles->material()->SetColor("_EmisColor", color);
}
}  // namespace

void EmisColor::Set(engine::GameObject& object, const engine::Color& color) {
  Paint(object, color);
  engine::Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) Paint(*t->GetChild(i)->gameObject(), color);
}
