#include "game/core/SettingsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/text/LanguageDetection.h"

REGISTER_COMPONENT(SettingsManager);

namespace {

SettingsProperties DefaultSettings(float width, float height) {
  SettingsProperties s;
  s.soundVolume = 1;
  s.metric = Metrics::Knots;
  s.defaultDeviceResolution = {width, height};
  s.quality = {QualityLevel::Medium, QualityLevel::Medium};
  s.language = LanguageDetection::GetDeviceLanguage();
  s.input = InputOptions::Arrows;
  s.tiltSensitivity = 1;
  return s;
}

}  // namespace

GameStatusTracker* SettingsManager::gameStatus() const { return GameManager::Instance()->GameStatus(); }

const SettingsProperties& SettingsManager::current() const {
  static const SettingsProperties defaults = DefaultSettings(1920, 1080);
  const auto& stored = gameStatus()->GetSavedGameProperties().settings;
  return stored ? *stored : defaults;
}

SettingsProperties& SettingsManager::settings() {
  auto& stored = gameStatus()->GetSavedGameProperties().settings;
  return stored ? *stored : LoadValues();
}

void SettingsManager::Init() {
  // Measured at every start, so the quality rule sees this device's memory and not
  // the zeros of a run that found its settings already stored.
  deviceValues = GetDeviceValues();
  SettingsProperties& s = LoadValues();
  SetResolution(s.quality.resolutionLevel);
  SetQualityLevel(s.quality.qualityLevel);
}

SettingsProperties& SettingsManager::LoadValues() {
  auto& stored = gameStatus()->GetSavedGameProperties().settings;
  if (stored) {
    autoSet = false;
    return *stored;
  }
  deviceValues = GetDeviceValues();
  stored = DefaultSettings(float(engine::Screen::width()), float(engine::Screen::height()));
  engine::QualitySettings::SetQualityLevel(1);
  autoSet = true;
  Save();
  return *stored;
}

DeviceValues SettingsManager::GetDeviceValues() const {
  return {engine::DeviceInfo::systemMemorySize(), engine::DeviceInfo::graphicsMemorySize(),
          engine::DeviceInfo::graphicsShaderLevel()};
}

void SettingsManager::Save() { gameStatus()->SaveGameStatus(true); }

void SettingsManager::SetLanguage(SuportedLanguages language) {
  settings().language = language;
  Save();
  ChangeLanguage(language);
}

void SettingsManager::ChangeLanguage(SuportedLanguages) {
  // The text tables pick the language up once they are loaded.
}

void SettingsManager::SetSelectedInput(InputOptions input) {
  settings().input = input;
  Save();
}

int SettingsManager::EngineQualityLevel(::QualityLevel level, int ramMb) {
  if (ramMb > 1300) return int(level);
  return level == QualityLevel::Low ? 0 : 3;
}

void SettingsManager::SetQualityLevel(::QualityLevel level) {
  settings().quality.qualityLevel = level;
  Save();
  engine::QualitySettings::SetQualityLevel(EngineQualityLevel(level, deviceValues.ram));
}

void SettingsManager::SetResolutionLevel(::QualityLevel level) {
  settings().quality.resolutionLevel = level;
  Save();
  SetResolution(level);
}

std::pair<int, int> SettingsManager::ResolutionFor(const DeviceResolution& screen, ::QualityLevel level) {
  static constexpr float kLarge[] = {0.5f, 0.62f, 0.75f};   // wider than 1920
  static constexpr float kMiddle[] = {0.65f, 0.75f, 0.9f};  // 1281..1920
  static constexpr float kSmall[] = {0.8f, 0.9f, 1.0f};     // up to 1280
  const float* row = screen.width > 1920 ? kLarge : screen.width > 1280 ? kMiddle : kSmall;
  const float f = row[std::clamp(int(level), 0, 2)];
  return {int(std::trunc(screen.width * f)), int(std::trunc(screen.height * f))};
}

void SettingsManager::SetResolution(::QualityLevel level) {
  auto [w, h] = ResolutionFor(current().defaultDeviceResolution, level);
  engine::Screen::SetResolution(w, h, true);
}

void SettingsManager::SetSoundVolume(float volume) {
  settings().soundVolume = volume;
  GameManager::Instance()->SoundLoader()->SetSoundVolume(volume);
  Save();
}

void SettingsManager::SetTiltSensitivity(float sensitivity) {
  settings().tiltSensitivity = sensitivity;
  Save();
}

void SettingsManager::SetMetric(Metrics metric) {
  settings().metric = metric;
  Save();
}
