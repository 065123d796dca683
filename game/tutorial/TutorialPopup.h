#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/enums/EnumNames.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}
class MyButton;
class TutorialHand;

// One text of a card, filled from the text table when the card starts.
struct TutorialLine {
  engine::Ref<engine::ui::Text> text;
  std::string textId;
  bool upperCase = false;
  void Fields(engine::FieldVisitor& v);
};

// What the voyage does once a lesson card is gone.
enum class TutorialAfterClose : int { Nothing = 0, SkipToDestination, DropTheAnchor, OpenSpeedBoost, CompleteJob };

template <>
struct EnumTraits<TutorialAfterClose> {
  static constexpr std::string_view names[] = {"Nothing", "SkipToDestination", "DropTheAnchor", "OpenSpeedBoost",
                                               "CompleteJob"};
};

// A one-time lesson card of the first voyage. Its texts are data on the template; its
// hands point at the controls it teaches once it has opened. "CloseButton" (or the back
// key, or the anchor copy over the real anchor button) closes it, and when it is gone
// the voyage goes on with what the lesson leads to, once.
class TutorialPopup : public GenericPopup {
 public:
  static constexpr const char* anchorCopyName = "AncoraButton";

  std::vector<TutorialLine> lines;
  std::vector<engine::Ref<TutorialHand>> hands;
  // The anchor button drawn over the real one, lit and pulsing.
  engine::Ref<MyButton> anchorCopy;
  TutorialAfterClose afterClose = TutorialAfterClose::Nothing;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void EnablePopup() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  void BackButtonPresssed() override { Close(); }
  void OnDestroy() override;

 private:
  void Close();
  void ShowAnchorCopy();
  void LeadOn();
  bool closed_ = false;
};
