/*
 * Offers a stranded boat a rescue, paid with coins or earned by watching a rewarded video. Coins
 * go through BuyRescue, which checks the voyage and the balance before charging; the video goes
 * through a callback that may arrive after the popup is gone. Both meet in Rescue, which acts on
 * the LevelManager and closes the popup, while the callback does the same work directly when no
 * popup is left.
 */
#include "game/voyage_popups/SOSPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/missions/NumberText.h"
#include "game/online/CoinsShopPopup.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(SOSPopup);

namespace {
}

void SOSPopup::Fields(engine::FieldVisitor& v) {
  v.Field("sosText", sosText);
  v.Field("infoText", infoText);
  v.Field("rescueText", rescueText);
  v.Field("yourCoinsText", yourCoinsText);
  v.Field("priceToRescueText", priceToRescueText);
  v.Field("totalMoneyText", totalMoneyText);
  v.Field("videoRewardText", videoRewardText);
  v.Field("videoRewardRescueText", videoRewardRescueText);
  v.Field("noticeText", noticeText);
  v.Field("videoRewardButton", videoRewardButton);
  v.Field("videoRewardImage", videoRewardImage);
  v.Field("sosPrice", sosPrice);
}

void SOSPopup::Start() {
  GenericPopup::Start();
  SetText(sosText, "SOS");
  SetText(infoText, TextLoaderManager::Upper(TextIds::InfoSOS));
  SetText(rescueText, TextLoaderManager::Upper(TextIds::Rescue));
  SetText(yourCoinsText, TextLoaderManager::Upper(TextIds::YourCoins));
  SetText(videoRewardText, TextLoaderManager::Upper(TextIds::Watch));
  SetText(videoRewardRescueText, TextLoaderManager::Upper(TextIds::Rescue));
  SetText(priceToRescueText, NumberText::Grouped(sosPrice));
  SetText(totalMoneyText, NumberText::Grouped(GameStatus()->TotalCoins()));
  if (auto* notice = noticeText.get()) notice->gameObject()->SetActive(false);
  // With no video ready the offer stays visible but faded and can't be pressed.
  if (!AdsManager::RewardedVideoAvailable()) DimVideoButton();
}

void SOSPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  const std::string& name = button->name();
  if (name == "VideoRewardButton") {
    // Dimmed before the video starts, so a second tap can't ask for another. This branch returns
    // before the base handler runs, so it plays the tap sound itself.
    DimVideoButton();
    TapButtonSound();
    // The free rescue comes with the end of the video, popup or not.
    engine::Ref<SOSPopup> self(this);
    // Captures a Ref instead of a bare pointer, which would dangle if the popup closed during the
    // video. With both popup and voyage gone, nothing happens.
    AdsManager::ShowRewardedVideo([self] {
      if (SOSPopup* popup = self.get()) {
        popup->VideoRewardWasSeen();
      } else if (LevelManager* level = LevelManager::Instance()) {
        level->SOSBoat(false);
        level->SOS = true;
      }
    });
    return;
  }
  GenericPopup::PerformClickActionsPopup(button, id);
  if (name == "SOSButton")
    BuyRescue();
  else if (name == "CloseButton")
    ClosePopup(true, nullptr);
}

// The voyage is checked first so that coins are never taken with no boat to rescue. A balance
// equal to the price is enough: at a price of 500, 500 coins leave 0, while 499 open the shop.
void SOSPopup::BuyRescue() {
  GameStatusTracker* status = GameStatus();
  if (!LevelManager::Instance()) {
    engine::Log::Warning("SOSPopup: no voyage to rescue; nothing charged");
    ClosePopup(true, nullptr);
    return;
  }
  // Too little money: the coin shop, whose close comes back here.
  if (status->TotalCoins() < sosPrice) {
    // Static, so it must be set before the load for the new shop to find it.
    CoinsShopPopup::shopType = ShopType::Coins;
    AssetsLoader()->Load("CoinsShopPopup", nullptr);
    return;
  }
  status->SetTotalCoins(status->TotalCoins() - sosPrice);
  // Saved before the ads and the rescue, so the charge is already recorded if either is
  // interrupted.
  status->SaveGameStatus(false);
  AdsManager::HideBanner();
  AdsManager::ShowInterstitial();
  Rescue();
}

// The flag lets a repeated callback through only once.
void SOSPopup::VideoRewardWasSeen() {
  if (videoRewardWasSeen) return;
  videoRewardWasSeen = true;
  Rescue();
}

// Closes the popup even when the voyage has ended. The two level steps match those in the video
// callback; change them together.
void SOSPopup::Rescue() {
  if (LevelManager* level = LevelManager::Instance()) {
    level->SOSBoat(false);
    level->SOS = true;
  }
  ClosePopup(true, nullptr);
}

// Each widget is optional and skipped when unset. Nothing here turns the button back on.
void SOSPopup::DimVideoButton() {
  if (auto* button = videoRewardButton.get())
    if (auto* b = button->GetComponent<MyButton>()) b->SetInteractable(false);
  if (auto* image = videoRewardImage.get()) image->SetAlpha(kDimmed);
  if (auto* text = videoRewardText.get()) text->SetAlpha(kDimmed);
  if (auto* text = videoRewardRescueText.get()) text->SetAlpha(kDimmed);
}
