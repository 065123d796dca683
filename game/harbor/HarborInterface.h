#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/harbor/HarborNotice.h"
#include "game/screens/GenericInterfaceController.h"

namespace engine::ui {
class Text;
}
class TimeManager;

// The harbor menu over the ship on show: the purse and experience, the ship yard, the
// livery, the chart, statistics, rescue, a photo, a rewarded video every six hours,
// back to sea and the way home. Popups the game lacks say so on screen.
class HarborInterface : public GenericInterfaceController {
 public:
  static constexpr const char* kVideoTimer = "RewardedVideo_Time";
  static inline engine::Event<> onCanWatchRewardedVideo;
  static void TriggerCanWatchRewardedVideoEvent() { onCanWatchRewardedVideo.Invoke(); }

  engine::Ref<engine::ui::Text> coinsValueText;
  engine::Ref<engine::ui::Text> creditsValueText;
  engine::Ref<engine::ui::Text> xpValueText;
  engine::Ref<engine::ui::Text> changeBoatText;
  engine::Ref<engine::ui::Text> customizeText;
  engine::Ref<engine::ui::Text> mapText;
  engine::Ref<engine::ui::Text> watchText;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Text> photoText;
  engine::Ref<engine::ui::Text> sosText;
  engine::Ref<engine::ui::Text> subscribeText;
  engine::Ref<engine::ui::Text> returnText;
  engine::Ref<engine::GameObject> newBoatSymbol;
  HarborNotice notice;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void AllWasLoaded() override;
  void PerformClickActions(engine::GameObject* button, int id) override;
  void PopupWasClosed(const std::string& name) override;
  void TapButtonSound() override {}

  void RefreshTopBar();
  void RenewTimeManager(bool val);
  void ShowRemainingTime();
  void ReadyToWatchRewardedVideo(const std::string& _name);

 private:
  void SetCaptions();
  void CheckRewardedVideoTimer();
  void CanWatchRewardedVideo();
  void Tap();
  void ReturnToVoyage();

  engine::Ref<TimeManager> rewardedVideoTimeManager;
};
