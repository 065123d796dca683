/*
 * Runs the shop page where watching a rewarded video earns coins or credits. Start builds one
 * VideoOffer per currency, ties it to its button and price text, and has both refreshed
 * repeatedly. A click disables the offer and shows the video; the callback builds the offer again
 * from the reward alone and completes it, so it does not need the popup to be still open. When a
 * wait is over, the offer raises a shared event, and an open popup answers by enabling the button
 * if a video is available.
 */
#include "game/online/CoinsShopPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/online/AnalyticsManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(CoinsShopPopup);

namespace {
constexpr TimeSpan kOfferWait = std::chrono::minutes{5};
}  // namespace

void CoinsShopPopup::Fields(engine::FieldVisitor& v) {
  v.Field("rewardCoins", rewardCoins);
  v.Field("rewardCredits", rewardCredits);
  v.Field("rewardButtonCoins", rewardButtonCoins);
  v.Field("rewardButtonCredits", rewardButtonCredits);
  v.Field("coinsPriceText", coinsPriceText);
  v.Field("creditsPriceText", creditsPriceText);
  v.Field("titleText", titleText);
  v.Field("freeText", freeText);
  v.Field("packsNoteText", packsNoteText);
  v.Field("coinPacks", coinPacks);
  v.Field("creditPacks", creditPacks);
  v.Field("coinsTab", coinsTab);
  v.Field("creditsTab", creditsTab);
}

// Holds nothing of the popup, so the video's callback can build it after the popup is gone. Start
// adds the button and price text to its own copy.
VideoOffer CoinsShopPopup::CoinsOffer(int reward) {
  VideoOffer offer;
  offer.timerName = coinsTimer;
  offer.wait = kOfferWait;
  // The reward is captured by value, as rewardCoins belongs to a popup that may no longer exist
  // when this runs.
  offer.pay = [reward] {
    GameManager::Status()->SetTotalCoins(GameManager::Status()->TotalCoins() + reward);
    GameManager::Status()->SetAllTimeCoins(GameManager::Status()->AllTimeCoins() + reward);
  };
  // The event names are crossed: coins use the one with Dollars in its name, and credits the one
  // with Coins. Start subscribes in the same way, so change both places together.
  offer.onWaitOver = [] { onCanWatchRewardedVideoInDollarsShop.Invoke(); };
  return offer;
}

VideoOffer CoinsShopPopup::CreditsOffer(int reward) {
  VideoOffer offer;
  offer.timerName = creditsTimer;
  offer.wait = kOfferWait;
  offer.pay = [reward] {
    // The balance and the all-time sum grow by the same amount, as they do for coins.
    GameManager::Status()->SetTotalCredits(GameManager::Status()->TotalCredits() + reward);
    GameManager::Status()->SetAllTimeCredits(GameManager::Status()->AllTimeCredits() + reward);
  };
  offer.onWaitOver = [] { onCanWatchRewardedVideoInCoinsShop.Invoke(); };
  return offer;
}

void CoinsShopPopup::Start() {
  GenericPopup::Start();
  // The offers get their button and price before CheckBoth and Refresh below start working on
  // them.
  coins_ = CoinsOffer(rewardCoins);
  coins_.button = rewardButtonCoins;
  coins_.price = coinsPriceText;
  credits_ = CreditsOffer(rewardCredits);
  credits_.button = rewardButtonCredits;
  credits_.price = creditsPriceText;
  // The timer is still finishing: its entry goes right after this, and the next
  // refresh offers the video again.
  onCanWatchRewardedVideoInDollarsShop.Add(this, [this] { coins_.Enable(AdsManager::RewardedVideoAvailable()); });
  onCanWatchRewardedVideoInCoinsShop.Add(this, [this] { credits_.Enable(AdsManager::RewardedVideoAvailable()); });
  SetText(titleText, TextLoaderManager::GetText("Shop", true));
  SetText(freeText, TextLoaderManager::GetText("Free", true) + " " + TextLoaderManager::GetText("Coins", true));
  SetText(packsNoteText, TextLoaderManager::GetText("ShopNoStore", false));
  ShowPage(shopType);
  CheckBoth();
  // Starts without delay and repeats every 0.3 seconds.
  InvokeRepeating("Refresh", [this] { Refresh(); }, 0, 0.3f);
  GameManager::Instance()->Analytics()->NewDesignEvent("Shop:Initiate");
}

void CoinsShopPopup::CheckBoth() {
  coins_.Check();
  credits_.Check();
}

void CoinsShopPopup::Refresh() {
  coins_.Refresh();
  credits_.Refresh();
}

// The tab of the page on show is disabled and the other enabled, so a press always leads to the
// other page.
void CoinsShopPopup::ShowPage(ShopType type) {
  SetActive(coinPacks, type == ShopType::Coins);
  SetActive(creditPacks, type == ShopType::Credits);
  if (MyButton* tab = coinsTab.get()) tab->SetInteractable(type != ShopType::Coins);
  if (MyButton* tab = creditsTab.get()) tab->SetInteractable(type != ShopType::Credits);
}

void CoinsShopPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  // The video may end after the popup is destroyed, so the callbacks hold a Ref they can test
  // instead of a bare `this`.
  engine::Ref<CoinsShopPopup> self(this);
  if (name == "WatchVideoCoinsButton") {
    GameManager::Instance()->Analytics()->NewDesignEvent("VideoWatched:ShopDollars");
    // Disabled before the video starts, so a second press cannot start another one meanwhile.
    coins_.Enable(false);
    const int reward = rewardCoins;
    AdsManager::ShowRewardedVideo([self, reward] {
      // Complete must stand to the left of `self`: the other way round, a popup closed during the
      // video would keep Complete from running. With the popup gone, just the check of its widgets
      // is left out.
      if (CoinsOffer(reward).Complete() && self) self->CheckBoth();
    });
  } else if (name == "WatchVideoCreditsButton") {
    GameManager::Instance()->Analytics()->NewDesignEvent("VideoWatched:ShopCoins");
    credits_.Enable(false);
    // Copied now, because the callback must not read the member of a popup that may be gone.
    const int reward = rewardCredits;
    AdsManager::ShowRewardedVideo([self, reward] {
      if (CreditsOffer(reward).Complete() && self) self->CheckBoth();
    });
  } else if (name == "CoinsTabButton") {
    ShowPage(ShopType::Coins);
  } else if (name == "CreditsTabButton") {
    ShowPage(ShopType::Credits);
  } else if (name == "CloseButton") {
    AssetsLoader()->Load("ParentPopup", nullptr);
  }
}

void CoinsShopPopup::OnDestroy() {
  // The handlers capture `this` and the events are shared beyond this popup, so they have to be
  // removed before it goes.
  onCanWatchRewardedVideoInDollarsShop.RemoveAll(this);
  onCanWatchRewardedVideoInCoinsShop.RemoveAll(this);
  GenericPopup::OnDestroy();
}
