#pragma once
// dynamic_cast for components, decided once per concrete type: GCC's type_info compares
// names with strcmp on every miss, which made component look-ups the biggest cost of a tick.
// Main thread only, like the rest of the object model; a null component gives null.
#include <climits>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Component;

// The component's type is a template parameter so that `typeid(*component)` is only
// looked at where Component is complete (clang checks it at the definition otherwise).
template <class T, class C = Component>
T* ComponentCast(C* component) {
  using Target = std::remove_const_t<T>;
  constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  if (!component) return nullptr;
  // Within one concrete type a base always sits at the same offset from the Component part.
  // Never destroyed: components held by statics are still looked up as they go at exit.
  static auto& offsets = *new std::unordered_map<const std::type_info*, std::ptrdiff_t>;
  const std::type_info* type = &typeid(*component);
  auto known = offsets.find(type);
  if (known == offsets.end()) {
    Target* cast = dynamic_cast<Target*>(component);
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotA;
    known = offsets.emplace(type, offset).first;
  }
  if (known->second == kNotA) return nullptr;
  return reinterpret_cast<Target*>(reinterpret_cast<char*>(component) + known->second);
}

}  // namespace engine
