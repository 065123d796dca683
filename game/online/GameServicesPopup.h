#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// One line of the screen: what it is, its value or state, and the day it was reached.
struct GameServiceRow {
  std::string id;
  engine::Ref<engine::GameObject> row;
  engine::Ref<engine::ui::Text> name, value, day;
  void Fields(engine::FieldVisitor& v);
};

// Our own screen of the local game service: the achievements unlocked so far and the
// best scores of the four boards, each with its day, on two pages.
class GameServicesPopup : public GenericPopup {
 public:
  enum class Page { Achievements, Scores };
  static inline Page page = Page::Achievements;
  static constexpr const char* popupName = "GameServicesPopup";
  // Opens over the screen or popup on view, on that page.
  static void Open(Page first);

  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::GameObject> achievementsPage, scoresPage;
  std::vector<GameServiceRow> achievements, scores;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

  // How a board's best score reads ("12,500", "3 h 05 min").
  static std::string ScoreText(const std::string& board, int64_t score);

 private:
  void Show(Page shown);
  void FillAchievements();
  void FillScores();
};
