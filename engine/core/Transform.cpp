/*
 * Turns local position, rotation and scale into world values and back, and moves objects within
 * the hierarchy. World values are not cached: each read climbs the parent chain, so its cost grows
 * with depth and a change to a parent shows at once in its children. World setters convert through
 * the parent and store a local value. Reparenting moves the owning pointer from one sibling list
 * to another before the local values are rewritten.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Root objects are owned by their scene and others by their parent, so an object without a parent
// must have a scene.
std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
  GameObject* self = gameObject();
  return self->parent_ ? self->parent_->children_ : self->scene_->roots_;
}

// Scale applies first, then rotation, then translation, and the parent's matrix last. With no
// rotation, scale 2 and position (1,0,0), the local point (1,0,0) lands on (3,0,0) in the parent's
// space.
glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  if (Transform* p = parent()) return p->localToWorldMatrix() * local;
  return local;
}

Vector3 Transform::position() const {
  if (Transform* p = parent()) return p->TransformPoint(localPosition_);
  return localPosition_;
}

Quaternion Transform::rotation() const {
  if (Transform* p = parent()) return glm::normalize(p->rotation() * localRotation_);
  return localRotation_;
}

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale the
// result is an approximation.
Vector3 Transform::lossyScale() const {
  if (Transform* p = parent()) return p->lossyScale() * localScale_;
  return localScale_;
}

void Transform::SetPosition(const Vector3& world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quaternion& world) {
  Transform* p = parent();
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * glm::vec4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * glm::vec4(world, 1));
}

// Multiplying on the right turns about the object's own axes; normalizing keeps rounding errors
// from building up.
void Transform::Rotate(const Vector3& eulerDegrees) {
  localRotation_ = glm::normalize(localRotation_ * EulerToQuaternion(eulerDegrees));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
  SetRotation(LookRotation(worldTarget - position(), up));
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parentObject();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (newParent == parent()) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // World values must be read before the move, while parent() still gives the old parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  auto& siblings = Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == self; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  const bool wasActive = self->activeInHierarchy();

  if (newParent) {
    GameObject* p = newParent->gameObject();
    self->parent_ = p;
    GameObject::HierarchyChanged();
    self->SetSceneRecursively(p->scene());
    p->children_.push_back(std::move(owned));
  } else {
    self->scene()->AdoptRoot(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Dividing by the new parent's scale keeps the world scale: world 6 under a parent of 2 gives
    // local 3, and under -2 gives -3.
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1);
    // A flattened parent axis can't be undone; keep that axis as it was. Mirrored (negative) ones can.
    const auto flat = glm::lessThan(glm::abs(parentScale), Vector3(1e-6f));
    localScale_ = glm::mix(worldScale / glm::mix(parentScale, Vector3(1), flat), localScale_, flat);
  }
  const bool isActive = self->activeInHierarchy();
  if (wasActive != isActive) self->PropagateActivation(isActive);
}

int Transform::childCount() const { return int(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& kids = gameObject()->children();
  if (index < 0 || index >= int(kids.size())) return nullptr;
  return kids[size_t(index)]->transform();
}

// Takes the first child whose name matches and does not back up if the rest of the path fails
// below it. An empty path gives this transform, so "A/" finds the same child as "A".
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& child : at->gameObject()->children())
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  auto& siblings = Siblings();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == gameObject()) return int(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const int from = GetSiblingIndex();
  index = std::clamp(index, 0, int(siblings.size()) - 1);
  if (from < 0 || from == index) return;
  std::unique_ptr<GameObject> owned = std::move(siblings[size_t(from)]);
  // The index is the final position, counted after removal: moving A to 2 in A B C D leaves B C D,
  // then gives B C A D.
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(int(Siblings().size()) - 1); }

// A transform counts as a child of itself, which is how SetParent also refuses to put an object
// under itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

}  // namespace engine
