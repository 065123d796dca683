#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/online/VideoOffer.h"
#include "game/screens/GenericPopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

enum class ShopType : int { Coins = 1, Credits = 2 };

// The coin shop: a free-coins and a free-credits video, each followed by a 5 min wait
// kept in the save, and the money packs, which need a platform store this build does not
// have: they are shown dimmed with a short note. The opener picks the page shown first.
class CoinsShopPopup : public GenericPopup {
 public:
  static inline engine::Event<> onCanWatchRewardedVideoInDollarsShop;
  static inline engine::Event<> onCanWatchRewardedVideoInCoinsShop;
  static inline ShopType shopType = ShopType::Coins;
  static constexpr const char* coinsTimer = "RewardedVideo_Time_Dollars";
  static constexpr const char* creditsTimer = "RewardedVideo_Time_Coins";

  int rewardCoins = 30000;
  int rewardCredits = 5;
  engine::Ref<MyButton> rewardButtonCoins, rewardButtonCredits;
  engine::Ref<engine::ui::Text> coinsPriceText, creditsPriceText;
  engine::Ref<engine::ui::Text> titleText, freeText, packsNoteText;
  // The two pages of packs and the tabs that switch them.
  engine::Ref<engine::GameObject> coinPacks, creditPacks;
  engine::Ref<MyButton> coinsTab, creditsTab;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

  // The offers as the game pays them, with or without the shop on screen.
  static VideoOffer CoinsOffer(int reward);
  static VideoOffer CreditsOffer(int reward);

 private:
  void CheckBoth();
  void ShowPage(ShopType type);
  void Refresh();
  VideoOffer coins_, credits_;
};
