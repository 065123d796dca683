#pragma once
#include <array>
#include <span>
#include <string_view>

#include "engine/resources/FieldVisitor.h"

namespace engine::ui {

// Reads and writes an enum field by the names of its values, listed in value order.
template <class E, size_t N>
void EnumField(FieldVisitor& visitor, const char* name, E& value, const std::array<std::string_view, N>& names) {
  int index = static_cast<int>(value);
  visitor.EnumField(name, index, std::span<const std::string_view>(names));
  value = static_cast<E>(index);
}

}  // namespace engine::ui
