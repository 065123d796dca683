#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What Component::OnCollisionEnter hears: the other side of a new contact. The
// pointers are valid for the duration of the callback only.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, or null for static geometry
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  // The receiver's velocity minus the other's, both as they were just before the
  // step in which the contact began (so a ship stopped dead by a pier still reports
  // the speed it hit with).
  Vector3 relativeVelocity{0};
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
