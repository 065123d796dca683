#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class MyButton;
class TimeManager;

// The harbor's daily video: 500,000 coins for a rewarded video, then a 6 h wait kept in
// the save. The reward is paid by the game, not the popup, so closing the popup while
// the video ends still pays it, once; a wait already running pays nothing.
class DailyRewardPopup : public GenericPopup {
 public:
  static constexpr int prize = 500000;

  engine::Ref<engine::ui::Text> dailyRewardText, prizeText, watchText;
  engine::Ref<MyButton> watchVideoButton;
  engine::Ref<engine::ui::Image> coinsSymbolImage;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

  // Pays the video and starts the wait; false when a wait was already running.
  static bool VideoWatched();
  static TimeManager* Timer(bool writeInSave);

 private:
  void Check();
  void EnableOffer(bool enabled);
  void CanWatch();
  void Refresh();
  engine::Ref<TimeManager> rewardedVideoTimeManager;
};
