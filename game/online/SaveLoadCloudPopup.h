#pragma once
#include "engine/core/Ref.h"
#include "game/online/Operation.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// Runs the cloud operation chosen in CloudPopup and shows how it stands: waiting (the
// close button greyed out; the back key still closes), then successful or failed with
// the reason in words.
class SaveLoadCloudPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> titlePopup, stateText, reasonText;
  engine::Ref<engine::ui::Button> closeButton;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  void CloudOperation(Operation operation, ResultOperation result);
};
