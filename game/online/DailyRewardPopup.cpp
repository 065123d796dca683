/*
 * Offers a rewarded video, pays its coins and shows the countdown to the next one. The timer entry
 * in the save decides the state: Check picks up a wait that is already running, and the repeating
 * Refresh draws either the countdown or the offer. A finished video goes through the static
 * VideoWatched, which pays and starts the wait. The harbor's event tells the popup that a wait has
 * ended, so the handler added in Start has to be removed in OnDestroy.
 */
#include "game/online/DailyRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeManagerWrapper.h"
#include "game/harbor/HarborInterface.h"
#include "game/missions/NumberText.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(DailyRewardPopup);

namespace {
constexpr TimeSpan kVideoWait = std::chrono::hours{6};
}  // namespace

void DailyRewardPopup::Fields(engine::FieldVisitor& v) {
  v.Field("dailyRewardText", dailyRewardText);
  v.Field("prizeText", prizeText);
  v.Field("watchText", watchText);
  v.Field("watchVideoButton", watchVideoButton);
  v.Field("coinsSymbolImage", coinsSymbolImage);
}

// The popup and the payment both get their timer here, so the key, the length and the end-of-wait
// callback are the same whichever of them asks first.
TimeManager* DailyRewardPopup::Timer(bool writeInSave) {
  return GameManager::Instance()->TimeManagerWrapper()->CreateNewTimeManager(
      HarborInterface::kVideoTimer, kVideoWait,
      [](const std::string&) { HarborInterface::TriggerCanWatchRewardedVideoEvent(); }, writeInSave);
}

void DailyRewardPopup::Start() {
  GenericPopup::Start();
  HarborInterface::onCanWatchRewardedVideo.Add(this, &DailyRewardPopup::CanWatch);
  SetText(dailyRewardText, TextLoaderManager::GetText("DailyReward", true));
  SetText(prizeText, NumberText::Grouped(prize));
  Check();
  InvokeRepeating("Refresh", [this] { Refresh(); }, 0, 0.3f);
}

void DailyRewardPopup::Check() {
  // Dropped first, so that without an entry in the save Refresh finds no timer and shows the
  // offer.
  rewardedVideoTimeManager = {};
  if (GameStatus()->CheckIfExistInTimeHolder(HarborInterface::kVideoTimer)) {
    rewardedVideoTimeManager = Timer(false);
    if (TimeManager* timer = rewardedVideoTimeManager.get()) timer->InitWriteInSave();
  }
  Refresh();
}

void DailyRewardPopup::Refresh() {
  TimeManager* timer = rewardedVideoTimeManager.get();
  // The timer can still be held after its entry has left the save. The entry says whether a wait
  // is running, so both are tested.
  if (timer && GameStatus()->CheckIfExistInTimeHolder(HarborInterface::kVideoTimer)) {
    SetText(watchText, timer->GetRemainingTime());
    EnableOffer(false);
    return;
  }
  // Shut while a video plays, open again when it has gone.
  EnableOffer(AdsManager::RewardedVideoAvailable());
  SetText(watchText, TextLoaderManager::GetText("Watch", true) + " " + TextLoaderManager::GetText("Video", true));
}

void DailyRewardPopup::EnableOffer(bool enabled) {
  if (MyButton* button = watchVideoButton.get()) button->SetInteractable(enabled);
  const float alpha = enabled ? 1 : kDimmed;
  if (auto* image = coinsSymbolImage.get()) image->SetAlpha(alpha);
  if (auto* text = prizeText.get()) text->SetAlpha(alpha);
}

// The timer is still finishing: its entry goes right after this, and the next refresh
// shows the offer.
void DailyRewardPopup::CanWatch() { EnableOffer(AdsManager::RewardedVideoAvailable()); }

void DailyRewardPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  if (name == "WatchVideoButton") {
    // Shut at once and not at the next refresh, which can be 0.3 s away, so a quick second tap
    // finds the button closed.
    EnableOffer(false);
    engine::Ref<DailyRewardPopup> self(this);
    AdsManager::ShowRewardedVideo([self] {
      // VideoWatched has to stand first: it pays even when the popup is gone. With the test of
      // self in front, closing the popup early would lose the coins.
      if (VideoWatched() && self) self->Check();
    });
  } else if (name == "CloseButton") {
    ClosePopup(true, nullptr);
  }
}

bool DailyRewardPopup::VideoWatched() {
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  if (status->CheckIfExistInTimeHolder(HarborInterface::kVideoTimer)) return false;
  // The balance and the all-time count both grow by the prize: a balance of 20,000 becomes
  // 520,000.
  status->SetTotalCoins(status->TotalCoins() + prize);
  status->SetAllTimeCoins(status->AllTimeCoins() + prize);
  status->SaveGameStatus(false);
  // An idle timer left by a screen would come back unstarted.
  if (TimeManager* timer = Timer(true); timer && !timer->CheckIfExistInSave()) timer->InitWriteInSave();
  if (auto* harbor = engine::FindObjectOfType<HarborInterface>()) harbor->RenewTimeManager(true);
  return true;
}

void DailyRewardPopup::OnDestroy() {
  // The event is static and outlives the popup, so a handler left in it would be called on a
  // destroyed object.
  HarborInterface::onCanWatchRewardedVideo.RemoveAll(this);
  GenericPopup::OnDestroy();
}
