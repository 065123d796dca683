/*
 * Numbers the one-off coin rewards and names them in the same order, so a value indexes its own
 * name.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

// Free-coin rewards, each granted at most once.
enum class FreeCoinsCategory : int {
  InstallGame = 0,
  SubscribeYoutube = 1,
  SubscribeInstagram = 2,
  LikeFacebook = 3,
};

template <>
struct EnumTraits<FreeCoinsCategory> {
  static constexpr std::string_view names[] = {
    "InstallGame", "SubscribeYoutube", "SubscribeInstagram", "LikeFacebook",
  };
};
