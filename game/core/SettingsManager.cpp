/*
 * Reads, changes and applies the player's settings, which are held in the saved game record and
 * not in this component. Getters go through current(), which never creates a record, while setters
 * go through settings(), which creates one when needed. Most setters write the field, save, and
 * then pass the value on to the engine, text or sound system. Init has to run first, because it
 * measures the device memory that the quality choice depends on. On a first start it leaves
 * autoSet on until FinishCalibration replaces the default levels with measured ones.
 */
#include "game/core/SettingsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/FpsCounter.h"
#include "game/text/LanguageDetection.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(SettingsManager);

namespace {

SettingsProperties DefaultSettings(float width, float height) {
  SettingsProperties s;
  s.soundVolume = 1;
  s.metric = Metrics::Knots;
  s.defaultDeviceResolution = {width, height};
  s.quality = {QualityLevel::Medium, QualityLevel::Medium};
  s.language = LanguageDetection::GetDeviceLanguage();
  // Touch devices steer with the on-screen arrows; a desktop with the keyboard.
  s.input = engine::DeviceInfo::hasTouchScreen() ? InputOptions::Arrows : InputOptions::Keyboard;
  s.tiltSensitivity = 1;
  return s;
}

}  // namespace

GameStatusTracker* SettingsManager::gameStatus() const { return GameManager::Instance()->GameStatus(); }

const SettingsProperties& SettingsManager::current() const {
  // Built once, on the first call, with a nominal screen size. A read before the record exists
  // therefore has no side effect on the save.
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
  // Comes before the steps below because they need the record; on a first start this call creates
  // and saves it.
  SettingsProperties& s = LoadValues();
  SetResolution(s.quality.resolutionLevel);
  SetQualityLevel(s.quality.qualityLevel);
  TextLoaderManager::ReadXML("GameTextXML");
  TextLoaderManager::SetCurrentLanguage(s.language);
  GameManager::Instance()->SoundLoader()->InitializeSoundManager(s.soundVolume);
}

// The pair is quality first, resolution second. Both limits are inclusive: 45 gives High quality
// with Medium resolution, 30 gives Low for both, and 38 gives Medium for both.
std::pair<::QualityLevel, ::QualityLevel> SettingsManager::LevelsForFps(float averageFps) {
  if (averageFps >= 45) return {QualityLevel::High, QualityLevel::Medium};
  if (averageFps <= 30) return {QualityLevel::Low, QualityLevel::Low};
  return {QualityLevel::Medium, QualityLevel::Medium};
}

void SettingsManager::FinishCalibration() {
  autoSet = false;
  FpsCounter* counter = FpsCounter::Instance();
  const bool measured = counter->frames() > 0;
  // Read before DestroyInstance below, since the counter is gone afterwards. The average is used
  // only if at least one frame was counted.
  const float average = counter->GetFPSAverage();
  if (measured) {
    auto [quality, resolution] = LevelsForFps(average);
    SetQualityLevel(quality);
    SetResolutionLevel(resolution);
  }
  FpsCounter::DestroyInstance();
}

SettingsProperties& SettingsManager::LoadValues() {
  auto& stored = gameStatus()->GetSavedGameProperties().settings;
  if (stored) {
    autoSet = false;
    return *stored;
  }
  deviceValues = GetDeviceValues();
  // The real screen size is stored here once. Later level changes scale from this stored size and
  // not from the current resolution, so reductions do not add up.
  stored = DefaultSettings(float(engine::Screen::width()), float(engine::Screen::height()));
  engine::QualitySettings::SetQualityLevel(1);
  // Once the record exists, settings() returns it without calling LoadValues, so the flag survives
  // the setters that Init runs next. Another LoadValues call would clear it.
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

// Switches the texts only; SetLanguage is the call that also stores the choice.
void SettingsManager::ChangeLanguage(SuportedLanguages language) { TextLoaderManager::SetCurrentLanguage(language); }

void SettingsManager::SetSelectedInput(InputOptions input) {
  settings().input = input;
  Save();
}

// Above 1300 MB the level's own number is used. At 1300 MB or less there are just two outcomes: 0
// for Low and 3 for any other level.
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
  // Percentages, not float factors: 0.65f is a hair below 0.65, so 720 * 0.65f
  // truncates to 467 instead of 468.
  static constexpr int kLarge[] = {50, 62, 75};   // wider than 1920
  static constexpr int kMiddle[] = {65, 75, 90};  // 1281..1920
  static constexpr int kSmall[] = {80, 90, 100};  // up to 1280
  // Width alone picks the row, and both sides then shrink by the same percentage. A 1920x1080
  // screen is still in the middle row, so index 1 means 75 percent and gives 1440x810.
  const int* row = screen.width > 1920 ? kLarge : screen.width > 1280 ? kMiddle : kSmall;
  // The clamp keeps a level number outside 0..2 from reading past the row.
  const double percent = row[std::clamp(int(level), 0, 2)];
  auto scaled = [percent](float size) { return int(std::trunc(double(size) * percent / 100)); };
  return {scaled(screen.width), scaled(screen.height)};
}

// Applies a level without storing it, which lets Init reuse the saved one; SetResolutionLevel
// stores it as well.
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
