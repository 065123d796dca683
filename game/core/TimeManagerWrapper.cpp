/*
 * Hands out the timer for a name, reusing the one on a scene object of that name or building a new
 * child object for it.
 */
#include "game/core/TimeManagerWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/TimeManager.h"

REGISTER_COMPONENT(TimeManagerWrapper);

TimeManager* TimeManagerWrapper::CreateNewTimeManager(const std::string& name, TimeSpan time,
                                                      std::function<void(const std::string&)> _method,
                                                      bool writeInSave) {
  // Inactive objects count too. A reused timer keeps its first duration and callback; the new
  // arguments are ignored.
  if (engine::GameObject* existing = engine::GameObject::FindIncludingInactive(name))
    if (TimeManager* timer = existing->GetComponent<TimeManager>()) return timer;
  engine::GameObject* object = engine::GameObject::Create(name, transform());
  TimeManager* timer = object->AddComponent<TimeManager>();
  timer->Init(name, time, std::move(_method), writeInSave);
  return timer;
}
