/*
 * Fills the rating question's labels and handles its two answers. Both play the tap sound, send an
 * analytics event and close the popup; Great also records that the rating was seen, saves that and
 * opens the store's rating page.
 */
#include "game/title/RatePopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"
#include "game/online/AnalyticsManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(RatePopup);

void RatePopup::Fields(engine::FieldVisitor& v) {
  v.Field("rateText", rateText);
  v.Field("awesomeText", awesomeText);
  v.Field("needsWorkText", needsWorkText);
}

void RatePopup::Start() {
  GenericPopup::Start();
  SetText(rateText, TextLoaderManager::Upper(TextIds::RateOurGame) + " !");
  SetText(awesomeText, TextLoaderManager::Upper(TextIds::ItsGreat));
  SetText(needsWorkText, TextLoaderManager::Upper(TextIds::NeedsWork));
}

void RatePopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  // Other buttons stop here after the base handling, so they neither play this sound nor reach the
  // ClosePopup at the end.
  if (name != "Great" && name != "SoAndSo") return;
  SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false);
  if (name == "Great") {
    GameManager::Instance()->Analytics()->NewDesignEvent("Rate:Great");
    // Marked and saved before the store page opens, so the answer is kept even if the player
    // doesn't come back to the game. NeedsWork leaves the mark as it was.
    GameStatus()->SetRateSeen(true);
    GameStatus()->SaveGameStatus(false);
    GameSettings::OpenPage(GameSettings::Get().storeRatingUrl);
  } else {
    GameManager::Instance()->Analytics()->NewDesignEvent("Rate:NeedsWork");
  }
  ClosePopup(true, nullptr);
}
