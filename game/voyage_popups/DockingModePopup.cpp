/*
 * Offers the ways of docking and records the one taken. Clicks are told apart by the button's
 * object name: the captain's button goes straight to Choose, while the harbour tow must first be
 * paid for with credits or earned through a rewarded video. The three paths meet in Choose, which
 * stores the mode, saves the game and closes the popup, so no mode is recorded before that point.
 * LevelCompletePopup later reads the stored mode to work out experience and stars.
 */
#include "game/voyage_popups/DockingModePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/missions/NumberText.h"
#include "game/missions/XPManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"
#include "game/voyage_popups/ServiceTexts.h"

REGISTER_COMPONENT(DockingModePopup);

void DockingModePopup::Fields(engine::FieldVisitor& v) {
  v.Field("dockingOptionsText", dockingOptionsText);
  v.Field("autoText", autoText);
  v.Field("captainText", captainText);
  v.Field("dockAutoText", dockAutoText);
  v.Field("dockCaptainText", dockCaptainText);
  v.Field("xpBonusText", xpBonusText);
  v.Field("coinValue", coinValue);
  v.Field("noticeText", noticeText);
  v.Field("videoButton", videoButton);
  v.Field("videoCost", videoCost);
}

void DockingModePopup::Start() {
  GenericPopup::Start();
  SetText(dockingOptionsText, TextLoaderManager::Upper(TextIds::DockingOptions));
  SetText(autoText, TextLoaderManager::Upper(TextIds::Auto));
  SetText(captainText, TextLoaderManager::Upper(TextIds::Captain));
  SetText(dockAutoText, TextLoaderManager::Upper(TextIds::Dock));
  SetText(dockCaptainText, TextLoaderManager::Upper(TextIds::Dock));
  SetText(xpBonusText, "+" + NumberText::Grouped(XPManager::GetDockingBonus(DockingMode::Captain)) + " XP");
  SetText(coinValue, NumberText::Grouped(videoCost));
  // Stays hidden until BuyAutodocking finds too few credits.
  if (auto* notice = noticeText.get()) notice->gameObject()->SetActive(false);
  if (auto* button = videoButton.get())
    if (auto* b = button->GetComponent<MyButton>()) b->SetInteractable(AdsManager::RewardedVideoAvailable());
}

void DockingModePopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  if (name == "CaptainModeButton")
    Choose(DockingMode::Captain);
  else if (name == "AutodockingCoinsButton")
    BuyAutodocking();
  else if (name == "AutodockingVideoButton")
    WatchForAutodocking();
}

// The end of the video brings the tow, once; closed early, nothing.
void DockingModePopup::WatchForAutodocking() {
  // Disabled before the video is requested, so a second tap can't ask for another.
  if (auto* b = videoButton ? videoButton->GetComponent<MyButton>() : nullptr) b->SetInteractable(false);
  // The callback may run when the popup is already gone, so it holds a Ref and tests it instead of
  // capturing a bare this.
  engine::Ref<DockingModePopup> self(this);
  AdsManager::ShowRewardedVideo([self] {
    if (DockingModePopup* popup = self.get()) popup->Choose(DockingMode::Autodocking);
  });
}

void DockingModePopup::BuyAutodocking() {
  GameStatusTracker* status = GameStatus();
  // With a cost of 3, a balance of 3 passes and leaves 0; a balance of 2 stops here, with nothing
  // charged and the popup still open.
  if (status->TotalCredits() < videoCost) {
    engine::Log::Info("DockingModePopup: not enough credits for autodocking, opening the credit shop");
    if (auto* notice = noticeText.get()) {
      notice->SetText(TextOrDefault("NotEnoughCredits", "NOT ENOUGH CREDITS"));
      notice->gameObject()->SetActive(true);
    }
    if (engine::Resources::HasTemplate("Popups/CoinsShopPopup")) AssetsLoader()->Load("CoinsShopPopup", nullptr);
    return;
  }
  // Charged before Choose because Choose does the saving: the lower balance and the mode go into
  // the same save.
  status->SetTotalCredits(status->TotalCredits() - videoCost);
  Choose(DockingMode::Autodocking);
}

void DockingModePopup::Choose(DockingMode mode) {
  GameStatus()->SetDockingMode(mode);
  // LevelCompletePopup prefers the level's copy to the stored one, so the two have to change
  // together.
  if (LevelManager* level = LevelManager::Instance()) level->dockingMode = mode;
  GameStatus()->SaveGameStatus(false);
  ClosePopup(true, nullptr);
}
