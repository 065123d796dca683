/*
 * Fills in the offer once in Start, then waits for a click. Paying with credits and watching a
 * video both end in Buy, which starts the boost, saves and closes the popup. The credits path
 * takes its price before calling Buy; the video path goes through VideoRewardWasSeen, which lets
 * the reward through once.
 */
#include "game/harbor/SpeedBoostPopup.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/missions/NumberText.h"
#include "game/online/CoinsShopPopup.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/ship/SpeedBoostManager.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(SpeedBoostPopup);

namespace {

// %g drops trailing zeros, so 2.0 reads "x2" and 1.5 reads "x1.5".
std::string Factor(SpeedBoostCategory category) {
  char text[32];
  std::snprintf(text, sizeof text, "x%g", SpeedBoostManager::GetXSpeedBoost(category));
  return text;
}

}  // namespace

void SpeedBoostPopup::Fields(engine::FieldVisitor& v) {
  v.Field("speedBoostText", speedBoostText);
  v.Field("infoText", infoText);
  v.Field("buyText", buyText);
  v.Field("speedBoostCoinsPriceText", speedBoostCoinsPriceText);
  v.Field("speedBoostCreditsPriceText", speedBoostCreditsPriceText);
  v.Field("videoRewardText", videoRewardText);
  v.Field("xSpeedCoinsText", xSpeedCoinsText);
  v.Field("xSpeedVideoText", xSpeedVideoText);
  v.Field("xSpeedCreditsText", xSpeedCreditsText);
  v.Field("videoRewardButton", videoRewardButton);
  v.Field("closeButton", closeButton);
}

void SpeedBoostPopup::Start() {
  GenericPopup::Start();
  SetText(speedBoostText, TextLoaderManager::Upper(TextIds::SpeedBoost));
  SetText(infoText, TextLoaderManager::Upper(TextIds::InfoSpeedBoost));
  SetText(buyText, TextLoaderManager::Upper(TextIds::Buy));
  SetText(videoRewardText, TextLoaderManager::Upper(TextIds::Watch));
  SetText(speedBoostCoinsPriceText, NumberText::Grouped(speedBoostCoinsPrice));
  SetText(speedBoostCreditsPriceText, NumberText::Grouped(speedBoostCreditsPrice));
  SetText(xSpeedCoinsText, Factor(SpeedBoostCategory::Coins));
  SetText(xSpeedVideoText, Factor(SpeedBoostCategory::VideoReward));
  SetText(xSpeedCreditsText, Factor(SpeedBoostCategory::Credits));
  // Asked once, as the popup starts: a video that becomes ready later does not bring the button
  // back while this popup is open.
  if (!AdsManager::RewardedVideoAvailable() && videoRewardButton) {
    if (auto* button = videoRewardButton->GetComponent<engine::ui::Selectable>()) button->SetInteractable(false);
    if (auto* group = videoRewardButton->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.5f);
  }
  GameStatusTracker* status = GameStatus();
  // Marked as seen at once, so only the first showing hides the close button; CanShow has to be
  // read before the mark is set.
  if (status->CanShow(ShowOneTime::TutorialUseSpeedboost)) {
    SetActive(closeButton, false);
    status->MarkAsSeen(ShowOneTime::TutorialUseSpeedboost);
  }
}

// Buttons are told apart by their object names, so renaming one in the template cuts it off from
// its action.
void SpeedBoostPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  GameStatusTracker* status = GameStatus();
  if (name == "CloseButton") {
    ClosePopup(true, nullptr);
  } else if (name == "BuyCreditsButton") {
    // With 24 credits the shop loads and nothing is spent, while this popup stays open; exactly 25
    // is enough and leaves 0. The shop type is set before the load so that it is in place when the
    // shop appears.
    if (status->TotalCredits() < speedBoostCreditsPrice) {
      CoinsShopPopup::shopType = ShopType::Credits;
      AssetsLoader()->Load("CoinsShopPopup", nullptr);
      return;
    }
    // Taken before Buy, because Buy saves the game and that save must hold the lowered total.
    status->SetTotalCredits(status->TotalCredits() - speedBoostCreditsPrice);
    Buy(SpeedBoostCategory::Credits);
  } else if (name == "VideoRewardButton") {
    // The video can outlast the popup, so the callback holds a Ref and does nothing once the popup
    // is gone.
    AdsManager::ShowRewardedVideo([self = engine::Ref<SpeedBoostPopup>(this)] {
      if (self) self->VideoRewardWasSeen(true);
    });
  }
}

void SpeedBoostPopup::VideoRewardWasSeen(bool complete) {
  // The flag is raised before buying, so a second report of the same video gives no second boost.
  if (!complete || videoRewardWasSeen) return;
  videoRewardWasSeen = true;
  Buy(SpeedBoostCategory::VideoReward);
}

// Charges nothing itself; the caller has settled the price. The save follows the purchase so that
// it includes it.
void SpeedBoostPopup::Buy(SpeedBoostCategory category) {
  if (SpeedBoostManager* boost = SpeedBoostManager::Instance()) boost->BuySpeedBoost(category);
  GameStatus()->SaveGameStatus(false);
  ClosePopup(true, nullptr);
}
