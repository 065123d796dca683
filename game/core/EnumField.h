#pragma once
#include <span>

#include "engine/resources/FieldVisitor.h"
#include "game/core/enums/EnumNames.h"

// Reads and writes an enum field of a template by the name of its value.
template <class E>
void EnumField(engine::FieldVisitor& visitor, const char* name, E& value) {
  int index = static_cast<int>(value);
  visitor.EnumField(name, index, std::span<const std::string_view>(EnumTraits<E>::names));
  value = static_cast<E>(index);
}
