#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}

// The player's career: purse earned all time, experience, distance, play time, jobs,
// the progress through the current level, and the game-service scores.
class StatisticsPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> progressText, creditsText, coinsText, xpPointsText, distanceTraveledText, playTimeText,
      jobsDoneText, viewScoreText, submitScoreText, achievementsText;
  engine::Ref<engine::ui::Text> creditsValueText, coinsValueText, xpPointsValueText, distanceTraveledValueText,
      playTimeValueText, jobsDoneValueText;
  engine::Ref<engine::ui::Text> levelLeftText, levelRightText, xpToNextLevelText;
  engine::Ref<engine::Transform> levelProgressBar;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

  // "dd:hh:mm:ss" of a play time.
  static std::string PlayTime(double seconds);
};
