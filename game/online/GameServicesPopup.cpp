/*
 * Draws the locally kept achievements and best scores on two pages of one popup. Open stores the
 * wanted page in a static field and asks the loader for the popup; Start then fills both pages and
 * shows the stored one. After that the tabs just switch which page is active. Each row's id serves
 * as an enum name and as part of a text-table key, so it has to match both.
 */
#include "game/online/GameServicesPopup.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/missions/NumberText.h"
#include "game/online/GameServices.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/GenericInterfaceController.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(GameServicesPopup);

namespace {
constexpr float kLocked = 0.45f;
}

void GameServiceRow::Fields(engine::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("row", row);
  v.Field("name", name);
  v.Field("value", value);
  v.Field("day", day);
}

void GameServicesPopup::Open(Page first) {
  page = first;
  GameManager* manager = GameManager::Instance();
  AssetsLoaderManager* loader = manager ? manager->AssetsLoader() : nullptr;
  if (!loader) return;
  // Over another popup the loader gets no controller; straight over a screen it gets that screen's
  // controller. With neither on view, nothing is loaded.
  if (loader->CurrentPopUp()) {
    loader->Load(popupName, nullptr);
  } else if (engine::GameObject* screen = loader->GetCurrentInterface()) {
    loader->Load(popupName, screen->GetComponent<GenericInterfaceController>());
  }
}

void GameServicesPopup::Fields(engine::FieldVisitor& v) {
  v.Field("titleText", titleText);
  v.Field("achievementsPage", achievementsPage);
  v.Field("scoresPage", scoresPage);
  v.Field("achievements", achievements);
  v.Field("scores", scores);
}

void GameServicesPopup::Start() {
  GenericPopup::Start();
  FillAchievements();
  FillScores();
  Show(page);
}

void GameServicesPopup::FillAchievements() {
  for (const GameServiceRow& line : achievements) {
    const auto achievement = ParseEnum<AchievementNames>(line.id);
    // An id that names no achievement leaves the optional empty, and its row shows as locked. The
    // test comes first so that an empty optional is never dereferenced.
    const bool unlocked = achievement && GameServices::IsUnlocked(*achievement);
    SetText(line.name, TextLoaderManager::GetText("Ach" + line.id, true));
    // Both are private-use characters, so the font of this text has to have glyphs for them.
    SetText(line.value, unlocked ? "\uf091" : "\uf023");
    SetText(line.day, unlocked ? GameServices::UnlockedOn(*achievement) : "");
    for (const auto* text : {&line.name, &line.value, &line.day})
      if (auto* t = text->get()) t->SetAlpha(unlocked ? 1 : kLocked);
  }
}

void GameServicesPopup::FillScores() {
  for (const GameServiceRow& line : scores) {
    const auto board = ParseEnum<LeaderboardNames>(line.id);
    const int64_t best = board ? GameServices::BestScore(*board) : 0;
    SetText(line.name, TextLoaderManager::GetText("Board" + line.id, true));
    // BestScore gives 0 for a board without a score, so 0 is shown as a dash.
    SetText(line.value, best > 0 ? ScoreText(line.id, best) : "-");
    SetText(line.day, board ? GameServices::ScoredOn(*board) : "");
  }
}

std::string GameServicesPopup::ScoreText(const std::string& board, int64_t score) {
  if (board != "HoursPlayed") return NumberText::Grouped(score);
  // This board's score is in milliseconds, and leftover seconds are dropped. For example,
  // 11,100,000 / 60,000 = 185 minutes, which reads "3 h 05 min"; 59,999 reads "0 h 00 min".
  const int64_t minutes = score / 60000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return text;
}

void GameServicesPopup::Show(Page shown) {
  page = shown;
  SetActive(achievementsPage, shown == Page::Achievements);
  SetActive(scoresPage, shown == Page::Scores);
  SetText(titleText, TextLoaderManager::GetText(shown == Page::Achievements ? "Achievements" : "ViewScore", true));
}

void GameServicesPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  // The tabs switch pages already filled in Start, so no data is read again. Closing goes through
  // the loader and not through ClosePopup.
  if (name == "AchievementsTabButton")
    Show(Page::Achievements);
  else if (name == "ScoresTabButton")
    Show(Page::Scores);
  else if (name == "CloseButton")
    AssetsLoader()->Load("ParentPopup", nullptr);
}
