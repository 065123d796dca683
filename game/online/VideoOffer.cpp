/*
 * Runs a rewarded offer whose wait is stored in the save under timerName. Check picks up a stored
 * wait, Refresh shows either the time left or the offer, and Complete pays and starts the next
 * wait. The stored entry, not timer_, decides whether a reward may be paid.
 */
#include "game/online/VideoOffer.h"

#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeManagerWrapper.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

TimeManager* VideoOffer::Timer(bool writeInSave) const {
  // The callback holds its own copy of onWaitOver, so it does not reach back into this object when
  // the wait ends.
  auto over = onWaitOver;
  return GameManager::Instance()->TimeManagerWrapper()->CreateNewTimeManager(
      timerName, wait, [over](const std::string&) { if (over) over(); }, writeInSave);
}

bool VideoOffer::Waiting() const { return GameManager::Status()->CheckIfExistInTimeHolder(timerName); }

void VideoOffer::Check() {
  timer_ = {};
  if (Waiting()) {
    timer_ = Timer(false);
    if (TimeManager* timer = timer_.get()) timer->InitWriteInSave();
  }
  Refresh();
}

void VideoOffer::Refresh() {
  TimeManager* timer = timer_.get();
  // Once the stored wait is gone the offer opens again, even if the timer object still exists.
  if (timer && Waiting()) {
    SetText(price, timer->GetRemainingTime());
    Enable(false);
    return;
  }
  SetText(price, TextLoaderManager::GetText("Watch", true));
  // Shut while a video plays, open again when it has gone.
  Enable(AdsManager::RewardedVideoAvailable());
}

bool VideoOffer::Complete() {
  // Tested before pay runs, so a second completion during the wait changes nothing.
  if (Waiting()) return false;
  if (pay) pay();
  GameManager::Status()->SaveGameStatus(false);
  timer_ = Timer(true);
  // An idle timer left by a screen would come back unstarted.
  if (TimeManager* timer = timer_.get(); timer && !timer->CheckIfExistInSave()) timer->InitWriteInSave();
  return true;
}

void VideoOffer::Enable(bool enabled) {
  if (MyButton* b = button.get()) b->SetInteractable(enabled);
}
