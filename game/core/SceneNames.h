#pragma once
#include "game/core/enums/EnumNames.h"

// The game's scenes; a scene is always loaded by the name of its value.
enum class SceneNames : int { MainScene = 0, Harbor = 1, Game = 2 };

template <>
struct EnumTraits<SceneNames> {
  static constexpr std::string_view names[] = {"MainScene", "Harbor", "Game"};
};
