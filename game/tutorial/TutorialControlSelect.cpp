/*
 * Turns the tapped button into a steering scheme, stores it in the settings and closes the card;
 * the analytics event follows when the card is destroyed. The click goes straight to
 * GenericPopup's handler, so TutorialPopup's own click handling doesn't run here.
 */
#include "game/tutorial/TutorialControlSelect.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsManager.h"
#include "game/online/AnalyticsManager.h"

REGISTER_COMPONENT(TutorialControlSelect);

namespace {
std::optional<InputOptions> SchemeOf(const std::string& button) {
  if (button == "ArrowsButton") return InputOptions::Arrows;
  if (button == "TiltButton") return InputOptions::Tilt;
  if (button == "JoystickButton") return InputOptions::Wheel;
  return std::nullopt;
}
}  // namespace

void TutorialControlSelect::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const auto scheme = SchemeOf(button->name());
  // The first choice stands: a second tap while the card is closing changes nothing.
  if (!scheme || chosen_) return;
  chosen_ = true;
  SettingsManager()->SetSelectedInput(*scheme);
  ClosePopup(true, nullptr);
}

void TutorialControlSelect::OnDestroy() {
  TutorialPopup::OnDestroy();
  // A card closed or destroyed without a choice reports no scheme.
  if (!chosen_) return;
  if (GameManager* manager = GameManager::Instance())
    manager->Analytics()->NewDesignEvent("Controls:" + std::string(EnumName(SettingsManager()->SelectedInput())));
}
