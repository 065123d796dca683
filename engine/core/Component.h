#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;
class Collider;
struct Collision;

// A behaviour attached to a GameObject. The hooks run in this order over a component's
// life: Awake (once, when its object is first active), OnEnable, Start (before its
// first Update), then every frame FixedUpdate / Update / LateUpdate, and finally
// OnDisable and OnDestroy.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // The designer-set fields, for templates, scenes and the scene-tree dump.
  virtual void Fields(FieldVisitor& /*visitor*/) {}
  // The registered type name ("GameManager"); set when created through the registry
  // or AddComponent.
  const std::string& TypeName() const { return typeName_; }

  // Timed routines run until they finish, are stopped, or this component or its
  // object is destroyed or deactivated.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Delayed calls, named so they can be cancelled; they use scaled game time.
  void Invoke(const std::string& name, std::function<void()> call, float delay);
  void InvokeRepeating(const std::string& name, std::function<void()> call, float delay, float rate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

}  // namespace engine
