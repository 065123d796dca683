#pragma once
#include "game/core/enums/EnumNames.h"

// The cloud operation the cloud popups are about.
enum class Operation : int { Save = 0, Load = 1, Login = 2 };

template <>
struct EnumTraits<Operation> {
  static constexpr std::string_view names[] = {"Save", "Load", "Login"};
};

// Where a cloud operation stands.
enum class ResultOperation : int { Waiting = 0, Success = 1, Fail = 2 };

template <>
struct EnumTraits<ResultOperation> {
  static constexpr std::string_view names[] = {"Waiting", "Success", "Fail"};
};
