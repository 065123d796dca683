/*
 * Stores three local values and derives the world ones from them on request, so there is no cached
 * state to refresh after a change. World setters go the other way and end in the same local
 * fields. The hierarchy calls read or reorder the lists that own the GameObjects.
 */
#pragma once
#include <glm/mat4x4.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Position, rotation and scale of a GameObject relative to its parent. The hierarchy
// itself (who owns whom) lives in GameObject; Transform is its geometric view.
class Transform final : public Component {
 public:
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return QuaternionToEuler(localRotation_); }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  // Normalized because rotation() hands a root's local rotation back unchanged, and the direction
  // helpers need unit length.
  void SetLocalRotation(const Quaternion& q) { localRotation_ = glm::normalize(q); }
  void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = EulerToQuaternion(degrees); }
  void SetLocalScale(const Vector3& s) { localScale_ = s; }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& world);
  void SetRotation(const Quaternion& world);
  void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }

  Vector3 forward() const { return rotation() * Axis::Forward; }
  Vector3 right() const { return rotation() * Axis::Right; }
  Vector3 up() const { return rotation() * Axis::Up; }

  glm::mat4 localToWorldMatrix() const;
  // Inverted anew on every call; keep the result when converting many points.
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  // Directions are only rotated: unlike in TransformPoint, scale and position have no effect.
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }
  // Adds in the parent's space, not along the object's own axes.
  void Translate(const Vector3& delta) { localPosition_ += delta; }
  void Rotate(const Vector3& eulerDegrees);
  void LookAt(const Vector3& worldTarget, const Vector3& up = Axis::Up);

  // Hierarchy, delegated to the owning GameObject.
  Transform* parent() const;
  // With worldPositionStays false the local values are kept, so the object can jump in the world.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  Transform* root() const;

 private:
  // The list that owns this object; changing it changes ownership and order.
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;

  Vector3 localPosition_{0, 0, 0};
  // w comes first, so this is the identity rotation.
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
