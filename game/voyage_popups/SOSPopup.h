#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The rescue: a tug tows the ship to the nearest port for coins, or for a rewarded
// video where the platform has one to show.
class SOSPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> sosText, infoText, rescueText, yourCoinsText, priceToRescueText, totalMoneyText,
      videoRewardText, videoRewardRescueText, noticeText;
  engine::Ref<engine::GameObject> videoRewardButton;
  engine::Ref<engine::ui::Image> videoRewardImage;
  int sosPrice = 50000;
  bool videoRewardWasSeen = false;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

  // The rewarded video's completion; rescues once however often it is reported.
  void VideoRewardWasSeen();

 private:
  void BuyRescue();
  void Rescue();
  void DimVideoButton();
};
