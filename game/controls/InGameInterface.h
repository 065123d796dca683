#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/audio/SoundNames.h"
#include "game/controls/ButtonProperties.h"
#include "game/controls/ConsumableProperties.h"
#include "game/controls/GaugeTint.h"
#include "game/controls/EngineProperties.h"
#include "game/controls/SpeedBoostState.h"
#include "game/core/enums/InputOptions.h"
#include "game/core/enums/ShowOneTime.h"
#include "game/screens/GenericInterfaceController.h"

namespace engine {
struct AnimatorStateInfo;
}
class RadarManager;

// The driving interface of a voyage: engine levers with RPM and LEDs, speed, fuel and
// hull gauges, the message box, the steering widgets of the control scheme and the
// buttons for camera, anchor, speed boost, radio, horn, chart, rescue and harbor.
// Keys and a game controller press the same buttons (HudShortcuts); the help card,
// while open, takes the keys and holds the voyage.
class InGameInterface : public GenericInterfaceController {
 public:
  // (text, priority, show the rescue button, sound)
  static inline engine::Event<const std::string&, int, bool, SoundNames> onShowText;
  static void TriggerShowTextEvent(const std::string& txt, int priority, bool showSos, SoundNames name);

  static constexpr float messageShownY = 300;
  static constexpr float messageHiddenY = 800;
  static constexpr float messageSeconds = 5;
  static constexpr float radioLockSeconds = 8;
  // The horn button shows lit while the horn sounds.
  static constexpr float hornSeconds = 2;
  // The world is drawn at five times the simulated speed; the readout follows the eye.
  static constexpr float speedDisplayFactor = 5;

  // Authored on the template.
  engine::Ref<RadarManager> radarManager;
  engine::Ref<engine::ui::Text> cameraNumberText;
  EngineProperties mainEngine, frontEngine, backEngine;
  engine::Ref<engine::ui::Text> speedText;
  ConsumableProperties damageProperties, fuelProperties;
  std::vector<ButtonProperties> buttonsList;
  engine::Ref<engine::GameObject> arrowLeftButton, arrowRightButton, steeringWheelButton, tiltIndicator, keyHints;
  engine::Ref<MyButton> ancoraButton, radioButton, sinkButton, sosSinkButton, speedBoostButton;
  std::string speedBoostToBuySprite, speedBoostInactiveSprite, speedBoostActiveSprite;
  engine::Ref<engine::ui::Image> speedBoostButtonImage;
  engine::Ref<engine::GameObject> messageBox;
  engine::Ref<engine::ui::Text> messageText;
  engine::Ref<engine::GameObject> sosButton;
  engine::Ref<engine::GameObject> helpPanel;
  // "FAST PASSAGE ×N" by the speed dial while the world slides faster than the ship sails.
  engine::Ref<engine::GameObject> fastPassageBadge;
  engine::Ref<engine::ui::Text> fastPassageText;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void OnDestroy() override;

  void Initialize();
  void UpdateInput(InputOptions input);
  AccelerationScript* GetMainEngienScript() const { return mainEngine.accScript.get(); }
  AccelerationScript* GetFrontEngienScript() const { return frontEngine.accScript.get(); }
  AccelerationScript* GetBackEngienScript() const { return backEngine.accScript.get(); }
  void UpdateInterface(float mainAcc, float frontAcc, float backAcc, float speed, float rpm, float frontRpm,
                       float backRpm, float fuel, float damage, bool canUseSpeedBoost, bool lightsOn);
  void SetAncoraButton(bool val);
  void ShowFastPassage(float speedLevel);
  // Takes a message down at once (a rescue answers the warning it showed).
  void HideMessage();
  void EnableMainEngine() { disableMainEngine = false; }
  void PlayDockingVoice();

  // Popups over the voyage.
  void LevelComplete() { OpenPopup("LevelCompletePopup"); }
  void SelectMission() { OpenPopup("SelectMissionPopup"); }
  void RepairBoat() { OpenPopup("RepairPopup"); }
  void RefuelBoat() { OpenPopup("RefuelPopup"); }
  void ShowDockingModePopup() { OpenPopup("DockingModePopup"); }
  // Opens a popup over the interface; false, with nothing changed, when it doesn't exist.
  bool OpenPopup(const std::string& name);

  // Where the tutorial pointers go.
  engine::Vector3 GetMainEnginePozition() const { return PositionOf(mainEngine.leverLED.get()); }
  engine::Vector3 GetLeftEnginePoz() const { return PositionOf(frontEngine.leverLED.get()); }
  engine::Vector3 GetRightEnginePoz() const { return PositionOf(backEngine.leverLED.get()); }
  engine::Vector3 GetSpeedBoostButton() const { return PositionOf(speedBoostButton.get()); }
  engine::GameObject* GetAnchorButton() const;

  // GenericInterfaceController
  void TapButtonSound() override {}
  void AllWasLoaded() override;
  void PerformClickActions(engine::GameObject* button, int id) override;
  void PopupWasClosed(const std::string& name) override;
  void EnableButtons() override;
  void DisableButtons() override;

  int currentPriority() const { return currentPriority_; }
  bool boxMessageActive() const { return boxMessageActive_; }
  bool disableMainEngine = false;
  SpeedBoostState speedBoostState = SpeedBoostState::NotBoughtCanUse;
  const std::string& lastScreenshotPath() const { return path; }

 private:
  GaugeTint damageTint_, fuelTint_;
  static engine::Vector3 PositionOf(const engine::Component* c);
  bool TryPopup(const std::string& name, ShowOneTime item);
  void MakeActions(bool resume);
  void ShowText(const std::string& txt, int priority, bool showSos, SoundNames sound);
  engine::Routine HideMessageAfterDelay();
  void SlideMessageBox(float y, bool in);
  void ButtonDown(engine::GameObject* button, int id);
  void ButtonUp(engine::GameObject* button, int id);
  void SetPressedLook(engine::GameObject* button, bool down);
  void UpdateSpeedBoostSprites(bool canUseSpeedBoost);
  void SetSpeedBoostButton(SpeedBoostState state);
  bool SpeedBoostTutorialShown();
  void ShowDockAreaMessage(bool cleared);
  void SetLevers(bool enabled);
  bool ThrustersWaitForLesson();
  void PlayRadioVoices();
  void HideInterfaceForSink();
  void ShowInterfaceAfterSink();
  void OnInterfaceAnimationDone(const engine::AnimatorStateInfo& state);
  void TakeScreenshot();
  engine::Routine ShowCapture();
  // The photo mode's viewfinder and preview, each shown or hidden.
  void ShowScreenshotPanels(bool viewfinder, bool preview);
  void KeepScreenshot();
  void DiscardScreenshot();
  void HandleShortcuts();
  void SayWhereTheAnchorDrops();
  bool HelpIsOpen() const;
  void ShowHelp(bool show);
  // Shows a button's "on" look (its "Lit" child).
  static void SetLit(const MyButton* button, bool on);
  void SoundHorn();
  void UpdateTiltIndicator();
  void Tap();

  int currentPriority_ = 0;
  bool boxMessageActive_ = false;
  engine::RoutineId hideRoutine_ = 0;
  bool hideRoutineRunning_ = false;
  bool initialized_ = false;
  bool playRadioVoices = false;
  bool sunk_ = false;
  bool rescuedFromSink_ = false;
  int lastRadioVoiceNumber = 0;
  int lastAreaDockingVoiceNumber = 0;
  SpeedBoostState lastSpeedBoostState = SpeedBoostState::BoughtAndCanUseAndActive;
  ButtonProperties* lightsButton = nullptr;
  InputOptions currentInput_ = InputOptions::Tilt;
  int64_t buttonsEnabledFrame_ = -1;
  bool canUseSpeedBoostMessageShow = false;  // the dock-area message last shown was "cleared"
  std::string filename, path;
  std::shared_ptr<std::optional<bool>> captureWritten_;  // empty until the capture is on disk or failed
};
