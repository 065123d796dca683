/*
 * Gives behaviours their shared services by passing calls on to the World, with the component
 * itself as the owner of its routines and delayed calls. Only the enabled flag is changed here.
 * The component must already be attached, as its object is used without a null check.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
  return IsAlive() && enabled_ && gameObject_->activeInHierarchy();
}

// The flag changes even on an inactive object, but the activation call is made only if the object
// is active and awakes are not held.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroying_) return;
  enabled_ = enabled;
  World::Get().EnabledChanged();
  if (gameObject_->activeInHierarchy() && !World::Get().awakeHeld())
    World::Get().OnActivationChanged(this, enabled);
}

RoutineId Component::StartCoroutine(Routine routine) {
  return World::Get().StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) { World::Get().StopRoutine(id); }
void Component::StopAllCoroutines() { World::Get().StopRoutines(this); }

// Shares AddInvoke with InvokeRepeating, passing a rate of 0.
void Component::Invoke(const std::string& name, std::function<void()> call, float delay) {
  World::Get().AddInvoke(this, name, std::move(call), delay, 0);
}
void Component::InvokeRepeating(const std::string& name, std::function<void()> call, float delay, float rate) {
  World::Get().AddInvoke(this, name, std::move(call), delay, rate);
}
void Component::CancelInvoke(const std::string& name) { World::Get().CancelInvokes(this, &name); }
// A null name stands for every call of this component.
void Component::CancelInvoke() { World::Get().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return World::Get().IsInvoking(this, name); }

}  // namespace engine
