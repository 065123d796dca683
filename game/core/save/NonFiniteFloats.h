#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "game/core/save/FieldPath.h"
#include "game/core/save/RecordFields.h"

// JSON cannot carry NaN or infinity, and a physics blow-up must not make every later
// save fail: non-finite floats are replaced by the same field of a fresh record.
template <class T>
void ReplaceNonFinite(T& value, const T& fresh, const FieldPath& path, std::vector<std::string>& replaced) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isfinite(value)) return;
    value = fresh;
    replaced.push_back(path.ToString());
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) ReplaceNonFinite(value[i], fresh[i], path.Member(kAxes[i]), replaced);
  } else if constexpr (kIsList<T>) {
    static const typename T::value_type freshEntry{};
    for (size_t i = 0; i < value.size(); ++i) ReplaceNonFinite(value[i], freshEntry, path.Element(i), replaced);
  } else if constexpr (kIsOptional<T>) {
    static const typename T::value_type freshEntry{};
    if (value) ReplaceNonFinite(*value, fresh ? *fresh : freshEntry, path, replaced);
  } else if constexpr (Record<T>) {
    ForEachField<T>([&](const auto& field) {
      ReplaceNonFinite(value.*field.member, fresh.*field.member, path.Member(field.name), replaced);
    });
  }
}

// The paths of the values replaced; empty when the record was clean.
template <Record R>
std::vector<std::string> ReplaceNonFiniteFloats(R& record) {
  std::vector<std::string> replaced;
  ReplaceNonFinite(record, Fresh<R>(), FieldPath{}, replaced);
  return replaced;
}
