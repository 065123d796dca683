#pragma once
#include "engine/core/Ref.h"
#include "game/core/enums/SpeedBoostCategory.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// The speed boost on offer: bought for 25 credits, or earned with a rewarded video
// when one is ready. The first offer (the boost lesson) has no way out but buying.
class SpeedBoostPopup : public GenericPopup {
 public:
  static constexpr int speedBoostCoinsPrice = 5000;
  static constexpr int speedBoostCreditsPrice = 25;

  engine::Ref<engine::ui::Text> speedBoostText, infoText, buyText, speedBoostCoinsPriceText,
      speedBoostCreditsPriceText, videoRewardText, xSpeedCoinsText, xSpeedVideoText, xSpeedCreditsText;
  engine::Ref<engine::GameObject> videoRewardButton, closeButton;
  bool videoRewardWasSeen = false;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  void VideoRewardWasSeen(bool complete);

 private:
  void Buy(SpeedBoostCategory category);
};
