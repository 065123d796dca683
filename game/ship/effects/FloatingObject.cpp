/*
 * Each frame eases the piece's height towards 0 and rocks it by up to one degree on a sine of the
 * game time.
 */
#include "game/ship/effects/FloatingObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

REGISTER_COMPONENT(FloatingObject);

namespace {
constexpr float kJitter = 0.01f;
}

void FloatingObject::Fields(engine::FieldVisitor& v) { v.Field("appearSpeed", appearSpeed); }

void FloatingObject::InitializeFloatObject() { appearSpeed = engine::Random::Range(1.0f, 2.0f); }

float FloatingObject::Rise(float y, float speed, float deltaTime) {
  return y + (0 - y) * std::clamp(speed * deltaTime, 0.0f, 1.0f);
}

void FloatingObject::Update() {
  engine::Transform* t = transform();
  const engine::Vector3 p = t->position();
  newY = Rise(p.y, appearSpeed, engine::Time::deltaTime());
  const float a = std::sin(float(engine::Time::time()));
  t->SetPosition({p.x + engine::Random::Range(-kJitter, kJitter), newY, p.z + engine::Random::Range(-kJitter, kJitter)});
  t->SetLocalEulerAngles({-a, t->localEulerAngles().y, a});
}
