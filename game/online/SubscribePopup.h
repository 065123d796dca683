#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/enums/FreeCoinsCategory.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One channel of the subscribe popup: its block with and without the prize shown.
struct SocialChannel {
  FreeCoinsCategory category = FreeCoinsCategory::SubscribeYoutube;
  engine::Ref<engine::GameObject> withPrize, withoutPrize;
  engine::Ref<engine::ui::Text> title, caption, prizeText;
  engine::Ref<engine::ui::Image> status;
  void Fields(engine::FieldVisitor& v);
};

// Free credits for following the game's YouTube, Instagram and Facebook pages, once
// each; the page opens in the browser every time.
class SubscribePopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> titleText;
  std::vector<SocialChannel> channels;
  std::string subscribedSprite, unsubscribedSprite;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

 private:
  void Refresh();
};
