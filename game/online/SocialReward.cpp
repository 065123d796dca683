/*
 * Pays a category's credits once and marks it as given in the game record.
 */
#include "game/online/SocialReward.h"

#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"

bool SocialReward::Grant(FreeCoinsCategory category) {
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  if (status->FreeCoinsWasGived(category)) return false;
  // Credits and mark are both set before the save call, so it sees them together.
  status->SetTotalCredits(status->TotalCredits() + prize);
  status->AddFreeCoinsCategory(category);
  status->SaveGameStatus(false);
  return true;
}

void SocialReward::GrantAndOpen(FreeCoinsCategory category, const std::string& url) {
  Grant(category);
  GameSettings::OpenPage(url);
}
