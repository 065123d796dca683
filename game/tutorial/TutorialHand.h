#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "game/core/enums/EnumNames.h"

// Where a hand stands next to the control it points at.
enum class HandSide : int { Above = 0, Below = 1, Left = 2, Right = 3 };

template <>
struct EnumTraits<HandSide> {
  static constexpr std::string_view names[] = {"Above", "Below", "Left", "Right"};
};

// A pointing hand and a glowing frame on one control of the driving interface. The
// frame rings the control and the hand stands beside it, so neither hides the control
// or takes its touches. A control that isn't there leaves both hidden.
class TutorialHand : public engine::Component {
 public:
  static constexpr float frameMargin = 18;
  static constexpr float handGap = 12;

  // The control's path under the driving interface ("Hud/Console/MainEngine").
  std::string target;
  HandSide side = HandSide::Above;
  // Lessons that ask for an action get the green hand.
  bool green = false;
  // Without a finger the lesson only rings the control.
  engine::Ref<engine::GameObject> finger, frame;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Shows the hand at its control on the current interface; false when it has none.
  bool PointAt(engine::GameObject* screen);
  void Hide();

 private:
  void Place(engine::GameObject* part, const engine::ui::Rect& where);
};
