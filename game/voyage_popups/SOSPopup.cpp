#include "game/voyage_popups/SOSPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatusTracker.h"
#include "game/missions/NumberText.h"
#include "game/screens/MyButton.h"
#include "game/text/TextLoaderManager.h"
#include "game/title/PopupTexts.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(SOSPopup);

namespace {
constexpr float kDimmed = 0.5f;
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
  SetText(infoText, UpperText(TextIds::InfoSOS));
  SetText(rescueText, UpperText(TextIds::Rescue));
  SetText(yourCoinsText, UpperText(TextIds::YourCoins));
  SetText(videoRewardText, UpperText(TextIds::Watch));
  SetText(videoRewardRescueText, UpperText(TextIds::Rescue));
  SetText(priceToRescueText, NumberText::Grouped(RescuePrice()));
  SetText(totalMoneyText, NumberText::Grouped(GameStatus()->TotalCoins()));
  if (auto* notice = noticeText.get()) {
    notice->SetText(TextLoaderManager::GetText("RescueForCoinsLeft", true));
    notice->gameObject()->SetActive(RescuePrice() < sosPrice);
  }
  // This build has no advertising platform, so there is never a video to offer.
  DimVideoButton();
}

void SOSPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  const std::string& name = button->name();
  if (name == "VideoRewardButton") {
    DimVideoButton();
    TapButtonSound();
    return;
  }
  GenericPopup::PerformClickActionsPopup(button, id);
  if (name == "SOSButton")
    BuyRescue();
  else if (name == "CloseButton")
    ClosePopup(true, nullptr);
}

// There is no video to watch and no coins to buy in this build, so a player short of
// the price would be stranded at sea: the tug then takes whatever coins are left.
int SOSPopup::RescuePrice() { return std::min(sosPrice, std::max(0, GameStatus()->TotalCoins())); }

void SOSPopup::BuyRescue() {
  GameStatusTracker* status = GameStatus();
  if (!LevelManager::Instance()) {
    engine::Log::Warning("SOSPopup: no voyage to rescue; nothing charged");
    ClosePopup(true, nullptr);
    return;
  }
  const int price = RescuePrice();
  if (price < sosPrice)
    engine::Log::Info("SOSPopup: short of the price, the tug takes the " + std::to_string(price) + " coins left");
  status->SetTotalCoins(status->TotalCoins() - price);
  status->SaveGameStatus(false);
  Rescue();
}

void SOSPopup::VideoRewardWasSeen() {
  if (videoRewardWasSeen) return;
  videoRewardWasSeen = true;
  Rescue();
}

void SOSPopup::Rescue() {
  if (LevelManager* level = LevelManager::Instance()) {
    level->SOSBoat(false);
    level->SOS = true;
  }
  ClosePopup(true, nullptr);
}

void SOSPopup::DimVideoButton() {
  if (auto* button = videoRewardButton.get())
    if (auto* b = button->GetComponent<MyButton>()) b->SetInteractable(false);
  if (auto* image = videoRewardImage.get()) image->SetAlpha(kDimmed);
  if (auto* text = videoRewardText.get()) text->SetAlpha(kDimmed);
  if (auto* text = videoRewardRescueText.get()) text->SetAlpha(kDimmed);
}
