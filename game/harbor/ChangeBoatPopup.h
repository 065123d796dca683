#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/enums/BoatCategory.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// A job needs a ship of another category: go to the harbor's ship yard on that
// category, or back to the job board.
class ChangeBoatPopup : public GenericPopup {
 public:
  struct CategorySprite {
    BoatCategory category = BoatCategory::Tanker;
    engine::Ref<engine::GameObject> sprite;
    void Fields(engine::FieldVisitor& v);
  };

  engine::Ref<engine::ui::Text> changeBoatText, infoText, secondInfoText, yesText, noText;
  std::vector<CategorySprite> categorySprite;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
