#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/enums/DockingMode.h"
#include "game/screens/GenericPopup.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class LevelManager;

// Closes a job: pays its coins, credits and experience as the popup opens, shows the
// amounts counting up and the docking's stars one by one, clears the job and saves.
// A rewarded video may double the coins once.
class LevelCompletePopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> missionCompleteText, statisticsText, creditsText, coinsText, xpPointsText,
      parkingQualityText, continueText;
  engine::Ref<engine::ui::Text> creditsValueText, coinsValueText, xpPointsValueText;
  engine::Ref<engine::GameObject> videoRewardButton;
  engine::Ref<engine::ui::Image> videoRewardImage;
  engine::Ref<engine::ui::Text> videoRewardText;
  // One child per star, each drawn by a glyph of the icon font.
  engine::Ref<engine::Transform> starHolder;
  std::string starFullSprite, starEmptySprite;
  engine::Color starFullColor{0.95f, 0.69f, 0.2f, 1}, starEmptyColor{1, 1, 1, 0.35f};
  engine::Ref<engine::GameObject> bonusParkingObject;
  engine::Ref<engine::ui::Text> creditsBonusValueText;
  float countUpSeconds = 1.2f, starInterval = 0.22f;

  bool videoRewardWasSeen = false;
  int missionCoinsPrize = 0;
  int missionCreditsPrize = 0;
  int missionXPPrize = 0;
  int creditsBonusForParking = 2;
  int starResult = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  void OpenPopupSound() override;

  // The completion action of the rewarded video; pays only once.
  void VideoReward();
  // The stars a docking pays: 3, 4 or 5, else none (an autodocking, or no verdict on
  // the berth since the last payment).
  static int PaidStars(int stars, DockingMode mode);

 private:
  void SetCaptions();
  void ComputePrizes(LevelManager* level);
  void PayMission();
  void ShowStars();
  void CountUp(engine::Ref<engine::ui::Text>& text, int to, float delay);
  void ClearMission(LevelManager* level);
  void DimVideoButton();
  void SubmitAchievements();
};
