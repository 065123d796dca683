#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/save/SavedProperties.h"

class GameStatusTracker;

// What the device reported at start-up.
struct DeviceValues {
  int ram = 0;          // MB
  int vram = 0;         // MB
  int shaderLevel = 0;
};

// The player's settings. They live inside the game record; every change is written
// to disk at once.
class SettingsManager : public engine::Component {
 public:
  void Init();
  SettingsProperties& LoadValues();

  SuportedLanguages Language() const { return current().language; }
  void SetLanguage(SuportedLanguages language);
  void ChangeLanguage(SuportedLanguages language);
  InputOptions SelectedInput() const { return current().input; }
  void SetSelectedInput(InputOptions input);
  ::QualityLevel QualityLevel() const { return current().quality.qualityLevel; }
  void SetQualityLevel(::QualityLevel level);
  ::QualityLevel ResolutionLevel() const { return current().quality.resolutionLevel; }
  void SetResolutionLevel(::QualityLevel level);
  void SetResolution(::QualityLevel level);
  float SoundVolume() const { return current().soundVolume; }
  void SetSoundVolume(float volume);
  float TiltSensitivity() const { return current().tiltSensitivity; }
  void SetTiltSensitivity(float sensitivity);
  Metrics Metric() const { return current().metric; }
  void SetMetric(Metrics metric);

  DeviceResolution GetDefaultResolution() const { return current().defaultDeviceResolution; }
  DeviceValues GetDeviceValues() const;
  void Save();
  // Ends the first-start calibration: picks quality and resolution from the frame
  // rate measured since the title screen. Without any measured frame the defaults stay.
  void FinishCalibration();
  static std::pair<::QualityLevel, ::QualityLevel> LevelsForFps(float averageFps);

  // True between the creation of the default settings and the first-start calibration.
  bool autoSet = false;
  DeviceValues deviceValues;

  // The resolution a level gives on a screen of the stored size.
  static std::pair<int, int> ResolutionFor(const DeviceResolution& screen, ::QualityLevel level);
  // The engine quality level for a chosen level on a device with this much memory.
  static int EngineQualityLevel(::QualityLevel level, int ramMb);

 private:
  // The stored record, created with the device's defaults if there is none yet.
  SettingsProperties& settings();
  // The stored record, or the defaults while there is none.
  const SettingsProperties& current() const;
  GameStatusTracker* gameStatus() const;
};
