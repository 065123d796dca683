#pragma once
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// Named float properties of components that animation clips and tweens can drive.
// A component type registers each property once, in its .cpp file:
//
//   [[maybe_unused]] static const bool registered_alpha = engine::AnimatedProperty::Register<CanvasGroup>(
//       "alpha", [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); });
//
// Several types may share a name ("color.a" on images and texts); an object's first
// component that has it wins. The transform's "localPosition.x/y/z", "localScale.x/y/z",
// "localEulerAngles.x/y/z" and the object's "active" (on above 0.5) are built in.
class AnimatedProperty {
  struct Entry {
    std::string name;
    bool (*isType)(Component*);
    std::function<float(Component&)> get;
    std::function<void(Component&, float)> set;
    bool discrete;
  };

 public:
  // A property of one live component; reads 0 and ignores writes once it is gone.
  class Binding {
   public:
    Binding() = default;
    explicit operator bool() const { return target_.get() != nullptr; }
    float Get() const;
    void Set(float value) const;
    // On/off properties jump between keys instead of blending.
    bool discrete() const { return entry_ && entry_->discrete; }

   private:
    friend class AnimatedProperty;
    Binding(Component* target, const Entry* entry) : target_(target), entry_(entry) {}
    Ref<Component> target_;
    const Entry* entry_ = nullptr;
  };

  template <class T>
  static bool Register(std::string name, std::function<float(T&)> get, std::function<void(T&, float)> set,
                       bool discrete = false) {
    Add({std::move(name), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
         [get](Component& c) { return get(static_cast<T&>(c)); },
         [set](Component& c, float v) { set(static_cast<T&>(c), v); }, discrete});
    return true;
  }

  // The named property on object's components; empty when none has it.
  static Binding Bind(const GameObject& object, std::string_view name);
  static bool Exists(std::string_view name);
  // Every registered name once, in registration order.
  static std::span<const std::string_view> Names();

 private:
  static void Add(Entry entry);
  static std::deque<Entry>& Entries();  // a deque keeps bindings' entry pointers valid as it grows
  static std::vector<std::string_view>& NameList();
};

}  // namespace engine
