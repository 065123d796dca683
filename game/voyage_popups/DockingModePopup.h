#pragma once
#include "engine/core/Ref.h"
#include "game/core/enums/DockingMode.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Asked as the ship nears its destination: dock by hand for an experience bonus, or
// let the harbour tow the ship in for a few credits (or a rewarded video).
class DockingModePopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> dockingOptionsText, autoText, captainText, dockAutoText, dockCaptainText, xpBonusText,
      coinValue, noticeText;
  engine::Ref<engine::GameObject> videoButton;
  int videoCost = 3;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

  // The rewarded video's completion.
  void VideoWatched() { Choose(DockingMode::Autodocking); }

 private:
  void BuyAutodocking();
  void WatchForAutodocking();
  void Choose(DockingMode mode);
};
