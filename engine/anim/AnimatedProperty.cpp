/*
 * Keeps one table, shared by the whole program, of named float properties, and ties a name to a
 * component of a given object. Registrations append entries to the table, and Bind searches it
 * once for a component of the right type. The Binding it returns then goes straight to the entry's
 * getter and setter, with no further search. It watches its component through a Ref and points
 * into the table, so entries must never move or be removed.
 */
#include "engine/anim/AnimatedProperty.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// "<vector>.x", ".y" and ".z" of one of the transform's vectors.
void RegisterAxes(const std::string& vector, Vector3 (*get)(const Transform&),
                  void (*set)(Transform&, const Vector3&)) {
  static constexpr const char* kAxes[] = {"x", "y", "z"};
  for (int axis = 0; axis < 3; ++axis)
    AnimatedProperty::Register<Transform>(
        vector + "." + kAxes[axis], [get, axis](Transform& t) { return get(t)[axis]; },
        [get, set, axis](Transform& t, float v) {
          // The setter takes a whole vector, so the current one is read first to keep the other
          // two axes: writing 5 to y of (1, 2, 3) sets (1, 5, 3).
          Vector3 value = get(t);
          value[axis] = v;
          set(t, value);
        });
}

bool RegisterBuiltIns() {
  RegisterAxes(
      "localPosition", [](const Transform& t) { return t.localPosition(); },
      [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
  RegisterAxes(
      "localScale", [](const Transform& t) { return t.localScale(); },
      [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
  RegisterAxes(
      "localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
  // Registered on the transform because a binding can only target a component, not the object
  // itself. The final true marks it discrete, and exactly 0.5 counts as off.
  AnimatedProperty::Register<Transform>(
      "active", [](Transform& t) { return t.gameObject()->activeSelf() ? 1.0f : 0.0f; },
      [](Transform& t, float v) { t.gameObject()->SetActive(v > 0.5f); }, true);
  return true;
}

[[maybe_unused]] const bool registeredBuiltIns = RegisterBuiltIns();

}  // namespace

// Created on first use, so registrations run by other files' static initialisers work whichever
// file is initialised first.
std::deque<AnimatedProperty::Entry>& AnimatedProperty::Entries() {
  static std::deque<Entry> entries;
  return entries;
}

// The views point into the names held by the entries, which stay put because push_back on a deque
// doesn't move its elements.
std::vector<std::string_view>& AnimatedProperty::NameList() {
  static std::vector<std::string_view> names;
  return names;
}

void AnimatedProperty::Add(Entry entry) {
  Entries().push_back(std::move(entry));
  // The view is taken from the stored entry, since the parameter has been moved from and ends with
  // this call. A name shared by several types is listed once, while each type keeps its own entry.
  if (!Exists(Entries().back().name)) NameList().push_back(Entries().back().name);
}

AnimatedProperty::Binding AnimatedProperty::Bind(const GameObject& object, std::string_view name) {
  // Components are the outer loop, so their order on the object decides before the order of
  // registration does.
  for (const auto& component : object.components())
    for (const Entry& entry : Entries())
      if (entry.name == name && component->IsAlive() && entry.isType(component.get()))
        return Binding(component.get(), &entry);
  return {};
}

bool AnimatedProperty::Exists(std::string_view name) {
  const auto& names = NameList();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::span<const std::string_view> AnimatedProperty::Names() { return NameList(); }

float AnimatedProperty::Binding::Get() const {
  // A live target implies a valid entry, as the two are only set together.
  Component* target = target_.get();
  return target ? entry_->get(*target) : 0;
}

void AnimatedProperty::Binding::Set(float value) const {
  if (Component* target = target_.get()) entry_->set(*target, value);
}

}  // namespace engine
