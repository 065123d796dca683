/*
 * Runs the harbor menu: it shows the purse, follows the rewarded video timer and sends each button
 * to its screen or popup. Start fills the screen and subscribes to the video event before checking
 * the timer, and OnDestroy unsubscribes. AllWasLoaded moves on to the ship yard when
 * ChangeBoatPopup has asked for it. Going back to sea, by button or after a rescue, runs through
 * ReturnToVoyage.
 */
#include "game/harbor/HarborInterface.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeManagerWrapper.h"
#include "game/harbor/HarborManager.h"
#include "game/missions/NumberText.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(HarborInterface);

namespace {

// The time between two videos, given to the timer by both CheckRewardedVideoTimer and
// RenewTimeManager.
constexpr TimeSpan kTimeToWatchRewardedVideo = std::chrono::hours{6};

}  // namespace

void HarborInterface::Fields(engine::FieldVisitor& v) {
  v.Field("coinsValueText", coinsValueText);
  v.Field("creditsValueText", creditsValueText);
  v.Field("xpValueText", xpValueText);
  v.Field("changeBoatText", changeBoatText);
  v.Field("customizeText", customizeText);
  v.Field("mapText", mapText);
  v.Field("watchText", watchText);
  v.Field("progressText", progressText);
  v.Field("photoText", photoText);
  v.Field("sosText", sosText);
  v.Field("subscribeText", subscribeText);
  v.Field("returnText", returnText);
  v.Field("newBoatSymbol", newBoatSymbol);
  v.Field("noticeText", notice.text);
}

void HarborInterface::Start() {
  RefreshTopBar();
  // Back in the harbor, the voyage may pause and resume again (a photo session ends here).
  if (LevelManager* level = LevelManager::Instance()) level->doNotResume = false;
  SetCaptions();
  if (HarborManager* harbor = HarborManager::Instance()) harbor->MoveCameraInPosition(CameraPosition::Default);
  // Subscribed before the timer is checked, so that a timer running out during the check already
  // finds its listener.
  onCanWatchRewardedVideo.Add(this, &HarborInterface::CanWatchRewardedVideo);
  CheckRewardedVideoTimer();
  SetActive(newBoatSymbol, GameStatus()->NewBoatToShow());
}

// Come for a ship a job needs: straight on to the ship yard once this screen is in place.
void HarborInterface::AllWasLoaded() {
  GenericInterfaceController::AllWasLoaded();
  // The flag is tested here and not in Start, so the next load is asked for only after this
  // screen's own loading has ended. This screen reads the flag and does not clear it.
  if (!GameStatus()->buyBoatCategoryMissing) return;
  DisableButtons();
  AssetsLoader()->Load("BuyBoatInterface", LoadingType::Interface, InterfaceLoadingType::UseInterfaceAnimation, false);
}

void HarborInterface::OnDestroy() {
  onCanWatchRewardedVideo.RemoveAll(this);
  GenericInterfaceController::OnDestroy();
}

void HarborInterface::SetCaptions() {
  SetText(changeBoatText, TextLoaderManager::Upper(TextIds::ChangeBoat));
  SetText(customizeText, TextLoaderManager::Upper(TextIds::CustomizeBoat));
  SetText(mapText, TextLoaderManager::Upper(TextIds::Map));
  SetText(progressText, TextLoaderManager::Upper(TextIds::Statistics));
  SetText(photoText, TextLoaderManager::GetText("Photo", true));
  SetText(sosText, TextLoaderManager::Upper(TextIds::Rescue));
  SetText(subscribeText, TextLoaderManager::Upper(TextIds::Subscribe));
  SetText(returnText, TextLoaderManager::GetText("BackToSea", true));
}

void HarborInterface::RefreshTopBar() {
  GameStatusTracker* status = GameStatus();
  SetText(coinsValueText, NumberText::Grouped(status->TotalCoins()));
  SetText(creditsValueText, NumberText::Grouped(status->TotalCredits()));
  SetText(xpValueText, NumberText::Grouped(status->TotalXP()));
}

// Picks one of two states. A timer found in the save gets a running countdown as its label;
// otherwise, also when no timer came back, the label invites the player to watch.
void HarborInterface::CheckRewardedVideoTimer() {
  TimeManager* timer = GameManager::Instance()->TimeManagerWrapper()->CreateNewTimeManager(
      kVideoTimer, kTimeToWatchRewardedVideo, [this](const std::string& name) { ReadyToWatchRewardedVideo(name); },
      false);
  // Kept in the member before the repeating call is set up, because ShowRemainingTime reads the
  // time from it.
  rewardedVideoTimeManager = timer;
  if (timer && timer->CheckIfExistInSave()) {
    // Starts without delay and refreshes the label about three times a second, so the empty text
    // set below is only a placeholder until the first call.
    InvokeRepeating("ShowRemainingTime", [this] { ShowRemainingTime(); }, 0, 0.3f);
    timer->InitWriteInSave();
    SetText(watchText, "");
  } else {
    if (timer) timer->TimeExipre();
    SetText(watchText, TextLoaderManager::Upper(TextIds::Watch) + " " + TextLoaderManager::Upper(TextIds::Video));
  }
}

void HarborInterface::CanWatchRewardedVideo() {
  // The countdown is stopped first; otherwise its next call, at most 0.3 seconds later, would
  // write over the new label.
  CancelInvoke("ShowRemainingTime");
  SetText(watchText, TextLoaderManager::Upper(TextIds::Watch) + " " + TextLoaderManager::Upper(TextIds::Video));
}

// The timer's callback touches neither the label nor the countdown; CanWatchRewardedVideo does
// that as the listener added in Start. The timer's name is not needed, as this screen uses only
// one.
void HarborInterface::ReadyToWatchRewardedVideo(const std::string&) { TriggerCanWatchRewardedVideoEvent(); }

// Asks for the timer again under the same name and length, passing val on as the last argument,
// and goes straight to the countdown without looking in the save as CheckRewardedVideoTimer does.
void HarborInterface::RenewTimeManager(bool val) {
  rewardedVideoTimeManager = GameManager::Instance()->TimeManagerWrapper()->CreateNewTimeManager(
      kVideoTimer, kTimeToWatchRewardedVideo, [this](const std::string& name) { ReadyToWatchRewardedVideo(name); },
      val);
  InvokeRepeating("ShowRemainingTime", [this] { ShowRemainingTime(); }, 0, 0.3f);
  SetText(watchText, "");
}

void HarborInterface::ShowRemainingTime() {
  if (rewardedVideoTimeManager) SetText(watchText, rewardedVideoTimeManager->GetRemainingTime());
}

void HarborInterface::Tap() { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); }

void HarborInterface::PerformClickActions(engine::GameObject* button, int id) {
  GenericInterfaceController::PerformClickActions(button, id);
  const std::string& name = button->name();
  // The shared top bar gets the name first, and a name it handles ends the call before the menu's
  // own buttons are compared.
  if (notice.TopBarAction(name, this)) return;
  LevelManager* level = LevelManager::Instance();
  if (name == "PhotoButton") {
    Tap();
    // An install without the viewfinder says so rather than freeze the voyage under nothing.
    if (!engine::Resources::HasTemplate("Interfaces/MakeScreenshot"))
      return notice.Show(TextLoaderManager::GetText("NotAvailableYet", true), this);
    // Reached only when the viewfinder exists, so a refused photo leaves the buttons as they were
    // and the voyage untouched. Without a LevelManager the in-game screen is still loaded but no
    // picture is started.
    DisableButtons();
    AssetsLoaderManager::stopAnimation = true;
    AssetsLoader()->Load("InGameInterface", LoadingType::Interface, InterfaceLoadingType::UseLoadingScreen, false);
    if (level) level->StartTakingPicture();
  } else if (name == "BackButton" || name == "ReturnButton") {
    ReturnToVoyage();
  } else if (name == "SosButton") {
    notice.OpenPopup("SOSPopup", this);
  } else if (name == "FacebookButton") {
    Tap();
  } else if (name == "SubscribeButton") {
    Tap();
    notice.OpenPopup("SubscribePopup", this);
  } else if (name == "ChangeBoatButton") {
    Tap();
    DisableButtons();
    AssetsLoader()->Load("BuyBoatInterface", LoadingType::Interface, InterfaceLoadingType::UseInterfaceAnimation,
                         false);
  } else if (name == "CustomizeButton") {
    Tap();
    // Tested before the buttons are disabled: when the screen cannot be loaded the player stays
    // here, gets the notice and needs the menu to keep working.
    if (engine::Resources::HasTemplate("Interfaces/CustomizeInterface")) {
      DisableButtons();
      AssetsLoader()->Load("CustomizeInterface", LoadingType::Interface, InterfaceLoadingType::UseInterfaceAnimation,
                           false);
    } else {
      notice.Show(TextLoaderManager::GetText("NotAvailableYet", true), this);
    }
  } else if (name == "MapButton") {
    Tap();
    notice.OpenPopup("MapPopup", this);
  } else if (name == "WatchVideoButton") {
    Tap();
    notice.OpenPopup("DailyRewardPopup", this);
  }
}

void HarborInterface::ReturnToVoyage() {
  // The buttons go off first, so that a second tap during the loading screen does not ask for the
  // same change again.
  DisableButtons();
  AssetsLoader()->Load("InGameInterface", LoadingType::Interface, InterfaceLoadingType::UseLoadingScreen, false);
  if (LevelManager* level = LevelManager::Instance()) level->DisableHarbor();
}

void HarborInterface::PopupWasClosed(const std::string& name) {
  GenericInterfaceController::PopupWasClosed(name);
  // The totals are read again after any popup, since one of them may have changed the purse.
  RefreshTopBar();
  LevelManager* level = LevelManager::Instance();
  // Closing the rescue popup alone does not leave the harbor; the voyage's SOS flag must be set as
  // well. It is cleared before the return, so that closing the popup on a later visit does not
  // send the player back to sea again.
  if (name == "SOSPopup" && level && level->SOS) {
    level->SOS = false;
    ReturnToVoyage();
  }
}
