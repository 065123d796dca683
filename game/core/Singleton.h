#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"

// Gives a component class one globally reachable instance. A second instance
// destroys its own scene object as soon as it is created, so a scene may carry its
// own copy for starting it directly during development.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* cached = instance_.get()) return cached;
    instance_ = engine::FindObjectOfType<T>();
    if (!instance_)
      engine::Log::Warning("An instance of " + FullTypeName() + " is needed in the scene, but there is none.");
    return instance_.get();
  }

  // Derived classes that override Awake call this first and stop when it destroyed
  // their object (IsAlive() is then false).
  void Awake() override {
    if (!instance_) instance_ = engine::FindObjectOfType<T>();
    if (instance_ && instance_.get() != this)
      engine::DestroyImmediate(gameObject());
    else
      instance_ = static_cast<T*>(this);
  }

 private:
  static std::string FullTypeName() {
    const std::string* name = engine::ComponentRegistry::NameOf(typeid(T));
    return name ? *name : typeid(T).name();
  }
  static inline engine::Ref<T> instance_;
};
