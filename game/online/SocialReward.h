#pragma once
#include <string>

#include "game/core/enums/FreeCoinsCategory.h"

// The one-time credits for following a channel or installing a game: paid once per
// installation (kept in the game record), then the page opens either way.
struct SocialReward {
  static constexpr int prize = 10;
  // True when this press paid the credits.
  static bool Grant(FreeCoinsCategory category);
  static void GrantAndOpen(FreeCoinsCategory category, const std::string& url);
};
