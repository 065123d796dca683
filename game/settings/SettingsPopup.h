#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

// The settings: units, language, control scheme, graphics quality and render
// resolution stepped with arrows, volume and tilt sensitivity on sliders. Every change
// is applied and saved at once, so it holds after a restart.
class SettingsPopup : public GenericPopup {
 public:
  struct ArrowStructure {
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> value;
    void Fields(engine::FieldVisitor& v);
  };
  struct SliderStructure {
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Slider> slider;
    void Fields(engine::FieldVisitor& v);
  };

  engine::Ref<engine::ui::Text> titleText;
  ArrowStructure unitsStructure, languageStructure, steeringStructure, graphicsStructure, resolutionStructure;
  SliderStructure volumeStructure, tiltSensivityStructure;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

  void RefreshTexts();
  void UpdateUnitsValue(int val);
  void UpdateLanguageValue(int val);
  void UpdateSteeringValue(int val);
  void UpdateGraphicsValue(int val);
  void UpdateResolutionValue(int val);
  // The next value of an enumeration of n values, wrapping at both ends.
  static int Step(int value, int val, int n) { return ((value + val) % n + n) % n; }
};
