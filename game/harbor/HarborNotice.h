#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}
class GenericInterfaceController;

// Opens a harbor screen's popups by name, and says on screen why a press did nothing
// when the popup is not in the game or the purse is too light.
class HarborNotice {
 public:
  static constexpr float kShowSeconds = 3;

  engine::Ref<engine::ui::Text> text;

  // Opens the popup over the screen; a popup the game lacks shows the "not yet" notice.
  void OpenPopup(const std::string& popupName, GenericInterfaceController* parent);
  // The coin shop on its coins or credits page.
  void OpenShop(bool coins, GenericInterfaceController* parent);
  // Too little money: the coin shop on its page, or the notice when there is no shop.
  void NotEnough(bool coins, GenericInterfaceController* parent);
  void Show(const std::string& message, GenericInterfaceController* owner);
  // The purse, progress and main-menu buttons every harbor screen carries, with their tap
  // sound; false for any other button.
  bool TopBarAction(const std::string& button, GenericInterfaceController* screen);
};
