#pragma once
#include <set>
#include <utility>

#include "engine/math/Vector.h"

class btCollisionObject;
class btDispatcher;

namespace engine {

class Collider;

// Finds the body pairs that began touching in the last step and tells both sides
// (OnCollisionEnter) once per contact start. A pair stays in contact while Bullet
// keeps any point for it, so a resting body does not hear it again and again.
class ContactTracker {
 public:
  void Report(btDispatcher& dispatcher);
  // The object left the world; a new one at the same address must start afresh.
  void Forget(const btCollisionObject* object);
  void Clear() { touching_.clear(); }

 private:
  static Vector3 VelocityOf(const Collider& c);

  using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;
  std::set<Pair> touching_;
};

}  // namespace engine
