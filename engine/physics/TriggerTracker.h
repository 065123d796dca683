#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

// Remembers which colliders each trigger volume holds, in order of entry, and turns
// the step-to-step difference into OnTriggerEnter / OnTriggerExit on both sides.
class TriggerTracker {
 public:
  using Contents = std::vector<std::pair<Collider*, std::vector<Collider*>>>;

  // `now` lists every live volume with what it overlaps this step.
  void Update(const Contents& now);
  // c is leaving the physics world (destroyed, disabled, deactivated, no longer a
  // trigger): the volumes it was in hear it leave, and so do the colliders it held.
  void Forget(Collider* c);
  bool empty() const { return volumes_.empty(); }

 private:
  struct Event {
    Ref<Collider> volume;
    Ref<Collider> other;
    bool enter;
    bool toVolume;
    bool toOther;
  };
  std::vector<Collider*>& Inside(Collider* volume);
  static void Deliver(const std::vector<Event>& events);

  Contents volumes_;
};

}  // namespace engine
