#pragma once
#include "game/core/enums/EnumNames.h"

// What a load request names.
enum class LoadingType : int { Scene = 0, Interface = 1, Popup = 2 };

template <>
struct EnumTraits<LoadingType> {
  static constexpr std::string_view names[] = {"Scene", "Interface", "Popup"};
};

// How an interface change is covered.
enum class InterfaceLoadingType : int { UseLoadingScreen = 0, UseInterfaceAnimation = 1 };

template <>
struct EnumTraits<InterfaceLoadingType> {
  static constexpr std::string_view names[] = {"UseLoadingScreen", "UseInterfaceAnimation"};
};
