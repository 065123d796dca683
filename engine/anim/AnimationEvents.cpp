/*
 * Keeps one list of handlers for all objects, each tied to its owner by a Ref, and sends an event
 * to those whose owner sits on the given object and whose function name matches.
 */
#include "engine/anim/AnimationEvents.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Entry {
  Ref<Component> owner;
  std::string function;
  AnimationEvents::Handler handler;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void AnimationEvents::Add(Component* owner, std::string function, Handler handler) {
  // Entries of destroyed owners are dropped here and in RemoveAll, so Send has to skip them
  // itself.
  std::erase_if(Entries(), [](const Entry& e) { return !e.owner; });
  Entries().push_back({Ref<Component>(owner), std::move(function), std::move(handler)});
}

void AnimationEvents::RemoveAll(const Component* owner) {
  std::erase_if(Entries(), [owner](const Entry& e) { return !e.owner || e.owner.get() == owner; });
}

bool AnimationEvents::Send(const GameObject* object, const AnimationEvent& event) {
  // Copies, so a handler may add or remove handlers, or destroy the object, while they run.
  std::vector<Entry> targets;
  for (const Entry& e : Entries())
    if (e.owner && e.owner->gameObject() == object && e.function == event.function) targets.push_back(e);
  // The owner is tested again because an earlier handler may have destroyed it.
  for (const Entry& e : targets)
    if (e.owner) e.handler(event);
  // True once a handler matched, even if its owner died before its turn.
  return !targets.empty();
}

}  // namespace engine
