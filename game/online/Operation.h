#pragma once
#include "game/core/enums/EnumNames.h"

// The cloud operation the cloud popups are about.
enum class Operation : int { Save = 0, Load = 1, Login = 2 };

template <>
struct EnumTraits<Operation> {
  static constexpr std::string_view names[] = {"Save", "Load", "Login"};
};
