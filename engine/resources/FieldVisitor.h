#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Component;
class GameObject;

// Walks the designer-set fields of a component or record. One list of fields per
// type serves template loading, instantiation and the scene-tree dump:
//
//   void Fields(FieldVisitor& v) override {
//     v.Field("showTitleScreen", showTitleScreen);
//     v.Field("typeToLoad", typeToLoad);        // enums: see EnumField
//     v.Field("listenerHolder", listenerHolder); // Ref<GameObject> / Ref<SomeComponent>
//   }
//
// A null name means "the current node itself" (used for list elements).
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(const char* name, bool& value) = 0;
  virtual void Field(const char* name, int& value) = 0;
  virtual void Field(const char* name, float& value) = 0;
  virtual void Field(const char* name, std::string& value) = 0;
  virtual void Field(const char* name, Vector2& value) = 0;
  virtual void Field(const char* name, Vector3& value) = 0;
  virtual void Field(const char* name, Color& value) = 0;
  virtual void Field(const char* name, Ref<GameObject>& value) = 0;
  // An enum stored by the name of its value.
  virtual void EnumField(const char* name, int& value, std::span<const std::string_view> names) = 0;
  // A reference to a component of the given type on an object of the same template.
  // `current` is the value now held; `assign` stores a new one (possibly later, once
  // the whole template exists).
  virtual void ComponentField(const char* name, Component* current, std::function<void(Component*)> assign,
                              bool (*isType)(Component*)) = 0;

  // Lists and nested records: Begin* returns false when the field is absent (reading)
  // and the caller then leaves the value unchanged.
  virtual bool BeginList(const char* name, size_t& count) = 0;
  virtual void Element(size_t index) = 0;
  virtual void EndList() = 0;
  virtual bool BeginRecord(const char* name) = 0;
  virtual void EndRecord() = 0;

  template <class T>
    requires std::is_base_of_v<Component, T>
  void Field(const char* name, Ref<T>& value) {
    ComponentField(
        name, value.get(), [&value](Component* c) { value = Ref<T>(dynamic_cast<T*>(c)); },
        [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
  }

  // Nested plain records with their own `void Fields(FieldVisitor&)`.
  template <class T>
    requires requires(T& t, FieldVisitor& v) { t.Fields(v); }
  void Field(const char* name, T& record) {
    if (BeginRecord(name)) {
      record.Fields(*this);
      EndRecord();
    }
  }

  template <class T>
  void Field(const char* name, std::vector<T>& list) {
    size_t count = list.size();
    if (!BeginList(name, count)) return;
    list.resize(count);
    for (size_t i = 0; i < count; ++i) {
      Element(i);
      ElementValue(list[i]);
    }
    EndList();
  }

 private:
  template <class T>
  void ElementValue(T& value) {
    Field(nullptr, value);
  }
};

}  // namespace engine
