/*
 * Shows the current settings and writes each change straight to the SettingsManager. An arrow
 * click is matched by button name in PerformClickActionsPopup and becomes a step of -1 or 1 for
 * one of the Update methods, which reads the stored value, steps it, stores it and shows its name.
 * Called with 0, the same methods serve to fill in the label. Sliders skip this path and write
 * through handlers added in Start and removed in OnDestroy.
 */
#include "game/settings/SettingsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(SettingsPopup);

namespace {

// Each language by its own name, as a player looking for it reads it.
constexpr std::string_view kLanguageNames[] = {"ENGLISH", "FRANÇAIS", "ESPAÑOL", "DEUTSCH", "ITALIANO", "PORTUGUÊS"};
// Indexed by the integer value of Metrics, so the order and number of entries must follow that
// enum.
constexpr std::string_view kUnitNames[] = {"KNOTS", "KMH", "MPH"};

::SettingsManager* Settings() { return GameManager::Instance()->SettingsManager(); }

}  // namespace

void SettingsPopup::ArrowStructure::Fields(engine::FieldVisitor& v) {
  v.Field("title", title);
  v.Field("value", value);
}

void SettingsPopup::SliderStructure::Fields(engine::FieldVisitor& v) {
  v.Field("title", title);
  v.Field("slider", slider);
}

void SettingsPopup::Fields(engine::FieldVisitor& v) {
  GenericPopup::Fields(v);
  v.Field("titleText", titleText);
  v.Field("unitsStructure", unitsStructure);
  v.Field("languageStructure", languageStructure);
  v.Field("steeringStructure", steeringStructure);
  v.Field("graphicsStructure", graphicsStructure);
  v.Field("resolutionStructure", resolutionStructure);
  v.Field("volumeStructure", volumeStructure);
  v.Field("tiltSensivityStructure", tiltSensivityStructure);
}

// A step of 0 fills in the labels without changing a setting. UpdateLanguageValue(0) also
// refreshes the titles and the graphics and resolution values, so only units and steering need
// calls of their own.
void SettingsPopup::Start() {
  GenericPopup::Start();
  UpdateLanguageValue(0);
  UpdateUnitsValue(0);
  ::SettingsManager* settings = Settings();
  if (engine::ui::Slider* volume = volumeStructure.slider.get()) {
    // The stored value is put in before the handler is added and without notifying, so opening the
    // popup does not write the setting back.
    volume->SetValueWithoutNotify(settings->SoundVolume());
    volume->onValueChanged.Add(this, [](float value) { Settings()->SetSoundVolume(value); });
  }
  if (engine::ui::Slider* tilt = tiltSensivityStructure.slider.get()) {
    tilt->SetValueWithoutNotify(settings->TiltSensitivity());
    tilt->onValueChanged.Add(this, [](float value) { Settings()->SetTiltSensitivity(value); });
  }
  UpdateSteeringValue(0);
}

// The handlers were added with this popup as their key, so they can be removed by it here without
// touching those of other listeners.
void SettingsPopup::OnDestroy() {
  if (volumeStructure.slider) volumeStructure.slider->onValueChanged.RemoveAll(this);
  if (tiltSensivityStructure.slider) tiltSensivityStructure.slider->onValueChanged.RemoveAll(this);
  GenericPopup::OnDestroy();
}

void SettingsPopup::RefreshTexts() {
  SetText(titleText, TextLoaderManager::Upper(TextIds::Settings));
  SetText(unitsStructure.title, TextLoaderManager::Upper(TextIds::Units));
  SetText(languageStructure.title, TextLoaderManager::Upper(TextIds::Language));
  SetText(volumeStructure.title, TextLoaderManager::Upper(TextIds::Volume));
  SetText(tiltSensivityStructure.title, TextLoaderManager::Upper(TextIds::TiltSensitivity));
  SetText(graphicsStructure.title, TextLoaderManager::Upper(TextIds::Graphics));
  SetText(resolutionStructure.title, TextLoaderManager::Upper(TextIds::Resolution));
  SetText(steeringStructure.title, TextLoaderManager::Upper(TextIds::SteeringMode));
  UpdateGraphicsValue(0);
  UpdateResolutionValue(0);
}

// Step wraps at both ends: with three units, going left from 0 gives ((0 - 1) % 3 + 3) % 3 = 2,
// which shows MPH.
void SettingsPopup::UpdateUnitsValue(int val) {
  const int v = Step(int(Settings()->Metric()), val, EnumCount<Metrics>());
  Settings()->SetMetric(Metrics(v));
  SetText(unitsStructure.value, std::string(kUnitNames[v]));
}

void SettingsPopup::UpdateLanguageValue(int val) {
  const int v = Step(int(Settings()->Language()), val, EnumCount<SuportedLanguages>());
  // The new language has to be set before RefreshTexts, which fetches the texts anew.
  if (val != 0) Settings()->SetLanguage(SuportedLanguages(v));
  SetText(languageStructure.value, std::string(kLanguageNames[v]));
  RefreshTexts();
  // The steering value is a translated word that RefreshTexts leaves out. On opening, with val 0,
  // Start updates it itself.
  if (val != 0) UpdateSteeringValue(0);
}

// Every scheme is offered: a desktop has the keyboard, the on-screen wheel and arrows,
// and a phone the accelerometer too.
void SettingsPopup::UpdateSteeringValue(int val) {
  const int v = Step(int(Settings()->SelectedInput()), val, EnumCount<InputOptions>());
  Settings()->SetSelectedInput(InputOptions(v));
  SetText(steeringStructure.value, TextLoaderManager::GetText("Control" + std::string(EnumName(InputOptions(v))), true));
}

void SettingsPopup::UpdateGraphicsValue(int val) {
  const int v = Step(int(Settings()->QualityLevel()), val, EnumCount<QualityLevel>());
  // Opening the popup or changing the language passes 0 here, so the quality level is not applied
  // again just to redraw the label.
  if (val != 0) Settings()->SetQualityLevel(QualityLevel(v));
  SetText(graphicsStructure.value, TextLoaderManager::GetText(EnumName(QualityLevel(v)), true));
}

void SettingsPopup::UpdateResolutionValue(int val) {
  const int v = Step(int(Settings()->ResolutionLevel()), val, EnumCount<QualityLevel>());
  if (val != 0) Settings()->SetResolution(QualityLevel(v));
  SetText(resolutionStructure.value, TextLoaderManager::GetText(EnumName(QualityLevel(v)), true));
}

void SettingsPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  struct Arrow {
    const char* key;
    void (SettingsPopup::*update)(int);
  };
  // Each key is the middle part of two button names: LeftArrowUnitsButton calls
  // UpdateUnitsValue(-1) and RightArrowUnitsButton calls it with 1. Other names fall through the
  // loop and do nothing more here.
  static constexpr Arrow arrows[] = {{"Units", &SettingsPopup::UpdateUnitsValue},
                                     {"Language", &SettingsPopup::UpdateLanguageValue},
                                     {"Steering", &SettingsPopup::UpdateSteeringValue},
                                     {"Graphics", &SettingsPopup::UpdateGraphicsValue},
                                     {"Resolution", &SettingsPopup::UpdateResolutionValue}};
  if (name == "CloseButton") return ClosePopup(true, nullptr);
  for (const Arrow& a : arrows) {
    if (name == std::string("LeftArrow") + a.key + "Button") return (this->*a.update)(-1);
    if (name == std::string("RightArrow") + a.key + "Button") return (this->*a.update)(1);
  }
}
