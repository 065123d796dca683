/*
 * Runs the on-screen controls of a voyage: it shows the ship's readings, turns button clicks into
 * calls on the level, and opens popups and one-time lessons. Initialize has to run first, because
 * it subscribes to the button and message events and finds the lights button. Closing a popup
 * leads through PopupWasClosed to MakeActions, which either opens the next lesson or resumes the
 * level and enables the buttons. Messages arrive through a static event and share one box, where
 * priority decides which is shown. The level may be absent, so calls on it are guarded.
 */
#include "game/controls/InGameInterface.h"

#include "game/docking/Autodocking.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Pictures.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/controls/HudShortcuts.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/GeneralFunctions.h"
#include "game/core/SettingsManager.h"
#include "game/core/save/SavedProperties.h"
#include "game/harbor/MakeScreenshot.h"
#include "game/harbor/ShareScreenshot.h"
#include "game/radar/RadarManager.h"
#include "game/screens/AnimatorManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/UserInputManager.h"
#include "game/ship/DamageManager.h"
#include "game/ship/FuelManager.h"
#include "game/ship/SpeedBoostManager.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(InGameInterface);

namespace {

constexpr float kSlideSeconds = 0.2f;
// These counts are the highest numbers put into sound names, so voices run from RadioVoice_1 to
// RadioVoice_7. PlayNamed stays silent for a name that SoundNames lacks, so raising a count needs
// new enum values too.
constexpr int kRadioVoices = 7;
constexpr int kDockingVoices = 4;
const engine::Color kAnchorReady(241 / 255.0f, 0.2f, 0.2f, 1);

// Writes only when the text differs, because UpdateInterface passes the same readings again and
// again. An unset reference is ignored.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get(); t && t->text() != value) t->SetText(value);
}

// A GameObject is switched itself, any other type through the object it sits on. An empty
// reference is ignored, so a widget can be left unset.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (auto* c = ref.get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      c->SetActive(active);
    else
      c->gameObject()->SetActive(active);
  }
}

// An empty sprite key means "leave the picture as it is", so a button without a pressed sprite
// keeps its normal face.
void SetSprite(engine::ui::Image* image, const std::string& sprite) {
  if (image && !sprite.empty() && image->spriteKey() != sprite) image->SetSprite(sprite);
}

// Gives null when the button's target graphic is not an Image; callers rely on SetSprite accepting
// null or test the result themselves.
engine::ui::Image* FaceOf(const MyButton* button) {
  return button ? dynamic_cast<engine::ui::Image*>(button->targetGraphic()) : nullptr;
}

// The sign is dropped, so a thruster running in reverse at -21.7 reads 21.
std::string RpmText(float rpm) { return std::to_string(std::abs(int(std::trunc(rpm)))); }

// Picks 1..count, never the same as last time (the next one instead, wrapping to 1).
int NextVoice(int& last, int count) {
  int n = engine::Random::Range(1, count + 1);
  // With 7 voices, drawing 7 after a 7 gives 1, and drawing 3 after a 3 gives 4. The number after
  // the last one can thus come up in two ways and is heard more often than the others.
  if (n == last) n = n == count ? 1 : n + 1;
  last = n;
  return n;
}

void PlayNamed(SoundLoaderManager* sounds, const std::string& name) {
  if (auto sound = ParseEnum<SoundNames>(name)) sounds->AddFxSound(*sound, false);
}

// A pulse animation runs on the anchor and speed-boost buttons while they invite a tap.
void SetPulse(const MyButton* button, bool on) {
  auto* animator = button ? button->GetComponent<engine::Animator>() : nullptr;
  // Only Pulse is looked for, so an animator that has it needs an Idle state as well. Buttons
  // without the animation are left alone.
  if (animator && animator->HasState("Pulse")) animator->Play(on ? "Pulse" : "Idle");
}

}  // namespace

// Static, so other code can send a message without holding an interface. With no interface
// subscribed the message is dropped, not kept for later.
void InGameInterface::TriggerShowTextEvent(const std::string& txt, int priority, bool showSos, SoundNames name) {
  if (onShowText.HasHandlers()) onShowText.Invoke(txt, priority, showSos, name);
}

void InGameInterface::Fields(engine::FieldVisitor& v) {
  v.Field("radarManager", radarManager);
  v.Field("cameraNumberText", cameraNumberText);
  v.Field("mainEngine", mainEngine);
  v.Field("frontEngine", frontEngine);
  v.Field("backEngine", backEngine);
  v.Field("speedText", speedText);
  v.Field("damageProperties", damageProperties);
  v.Field("fuelProperties", fuelProperties);
  v.Field("buttonsList", buttonsList);
  v.Field("arrowLeftButton", arrowLeftButton);
  v.Field("arrowRightButton", arrowRightButton);
  v.Field("steeringWheelButton", steeringWheelButton);
  v.Field("tiltIndicator", tiltIndicator);
  v.Field("keyHints", keyHints);
  v.Field("ancoraButton", ancoraButton);
  v.Field("radioButton", radioButton);
  v.Field("sinkButton", sinkButton);
  v.Field("sosSinkButton", sosSinkButton);
  v.Field("speedBoostButton", speedBoostButton);
  v.Field("speedBoostToBuySprite", speedBoostToBuySprite);
  v.Field("speedBoostInactiveSprite", speedBoostInactiveSprite);
  v.Field("speedBoostActiveSprite", speedBoostActiveSprite);
  v.Field("speedBoostButtonImage", speedBoostButtonImage);
  v.Field("messageBox", messageBox);
  v.Field("messageText", messageText);
  v.Field("sosButton", sosButton);
  v.Field("helpPanel", helpPanel);
  v.Field("fastPassageBadge", fastPassageBadge);
  v.Field("fastPassageText", fastPassageText);
}

void InGameInterface::Initialize() {
  // A second call must not subscribe the handlers again, or each event would be handled twice.
  if (initialized_) return;
  initialized_ = true;
  onShowText.Add(this, &InGameInterface::ShowText);
  UserInputManager::onButtonDown.Add(this, &InGameInterface::ButtonDown);
  UserInputManager::onButtonUp.Add(this, &InGameInterface::ButtonUp);
  for (ButtonProperties& entry : buttonsList)
    if (entry.button && entry.button->name().find("Lights") != std::string::npos) {
      // This keeps the address of an element, so buttonsList must not be resized or reordered
      // afterwards. The first button with "Lights" anywhere in its name wins.
      lightsButton = &entry;
      break;
    }
  SetActive(sinkButton, GameStatus()->IsTitanic());
  SetActive(sosSinkButton, false);
  SetText(mainEngine.name, TextLoaderManager::GetText(TextIds::Main, true));
  SetText(frontEngine.name, TextLoaderManager::GetText(TextIds::Front, true));
  SetText(backEngine.name, TextLoaderManager::GetText(TextIds::Back, true));
  SetText(damageProperties.name, TextLoaderManager::GetText(TextIds::Damage, true));
  SetText(fuelProperties.name, TextLoaderManager::GetText(TextIds::Fuel, true));
  // The thruster levers start dead while their lesson is still to come; MakeActions frees them
  // when it opens that lesson.
  if (ThrustersWaitForLesson()) {
    if (auto* l = GetFrontEngienScript()) l->DisableInput();
    if (auto* l = GetBackEngienScript()) l->DisableInput();
  }
  SetActive(helpPanel, false);
  UpdateInput(InputOptions::Tilt);
}

// The keyboard scheme shows the arrows too: on a desktop the mouse steers with them.
void InGameInterface::UpdateInput(InputOptions input) {
  // Only the widgets change here. The scheme that reads the input has to be created and bound
  // separately, as HudDemo::UseScheme does.
  currentInput_ = input;
  const bool arrows = input == InputOptions::Arrows || input == InputOptions::Keyboard;
  SetActive(arrowLeftButton, arrows);
  SetActive(arrowRightButton, arrows);
  SetActive(steeringWheelButton, input == InputOptions::Wheel);
  SetActive(tiltIndicator, input == InputOptions::Tilt);
  SetActive(keyHints, input == InputOptions::Keyboard);
}

// ---- every frame ----

void InGameInterface::UpdateInterface(float mainAcc, float frontAcc, float backAcc, float speed, float rpm,
                                      float frontRpm, float backRpm, float fuel, float damage, bool canUseSpeedBoost,
                                      bool lightsOn) {
  // The scaled speed is cut to a whole number before GetSpeed converts it, so the fraction never
  // reaches the display.
  const float shown = std::trunc(speed * speedDisplayFactor);
  SetText(speedText, std::to_string(GeneralFunctions::GetSpeed(shown)) + "\n" + GeneralFunctions::GetSpeedUnit());
  SetText(mainEngine.rpm, RpmText(rpm));
  SetText(frontEngine.rpm, RpmText(frontRpm));
  SetText(backEngine.rpm, RpmText(backRpm));
  const DamageManager* hull = DamageManager::Instance();
  const FuelManager* tank = FuelManager::Instance();
  // Both gauges get a fraction of the maximum. Without a manager the MyBoat constants serve as the
  // maximum, so the interface also works with no voyage running.
  damageTint_.Show(damageProperties, damage / (hull ? hull->MaxLife() : MyBoat::intactHull));
  fuelTint_.Show(fuelProperties, fuel / (tank ? tank->MaxFuel() : MyBoat::fullTank));
  if (lightsButton) {
    // The face follows the state passed in, not the finger, so it stays right when the lights
    // change by some other way than this button.
    SetSprite(FaceOf(lightsButton->button.get()), lightsOn ? lightsButton->downSprite : lightsButton->upSprite);
    SetLit(lightsButton->button.get(), lightsOn);
  }
  // Any non-zero value lights the moving LED, reverse included: in HudDemo the back lever at -0.35
  // shows as moving and the front one at 0 as stopped.
  for (auto [lever, value] : {std::pair{&mainEngine, mainAcc}, {&frontEngine, frontAcc}, {&backEngine, backAcc}})
    SetSprite(lever->leverLED.get(), value != 0 ? lever->moveLEDSprite : lever->stopLEDSprite);
  UpdateSpeedBoostSprites(canUseSpeedBoost);
}

void InGameInterface::ShowFastPassage(float speedLevel) {
  // The level must be above the limit, not equal to it. The text is rounded to the nearest whole
  // number, so 3.6 reads as 4, and it is left untouched while the badge is hidden.
  const bool on = speedLevel > SpeedBoostManager::fastPassageLevel;
  SetActive(fastPassageBadge, on);
  if (on)
    SetText(fastPassageText, TextLoaderManager::GetText("FastPassage", true) + " \u00D7" +
                                 std::to_string(int(std::lround(speedLevel))));
}

void InGameInterface::Update() {
  if (!initialized_) return;
  HandleShortcuts();
  UpdateTiltIndicator();
}

// A key or pad button presses its on-screen button, through the same hub as a finger,
// and only while that button could be tapped. The open help card takes the keys: its
// own key or Escape closes it, and nothing else fires.
void InGameInterface::HandleShortcuts() {
  // Keys are ignored in the very frame the buttons come back: enabled in frame 200, they answer
  // from 201. Otherwise the key press that closed a popup could also press a button here.
  if (!buttonsAreEnabled() || engine::Time::frameCount() <= buttonsEnabledFrame_) return;
  if (HelpIsOpen()) {
    // The return after this matters: further down, the help key would reach its own binding and
    // toggle the card a second time.
    if (engine::Input::GetKeyDown("Escape") || HudShortcuts::PressedThisFrame(HudShortcuts::Help())) ShowHelp(false);
    return;
  }
  for (const HudShortcuts::Binding& binding : HudShortcuts::Bindings()) {
    if (!HudShortcuts::PressedThisFrame(binding)) continue;
    for (MyButton* button : gameObject()->GetComponentsInChildren<MyButton>()) {
      // Shortcuts find their button by object name, so renaming the object cuts the shortcut off
      // without any error.
      if (button->name() != binding.button) continue;
      // A button that cannot be tapped swallows its key. The anchor is the exception and explains
      // itself.
      if (button->IsInteractable())
        UserInputManager::TriggerButtonClickEvent(button->gameObject(), -1);
      else if (button == ancoraButton.get())
        SayWhereTheAnchorDrops();
      // The first button of that name ends the search, whether or not it could be pressed.
      break;
    }
  }
}

// The anchor key off the berth would otherwise do nothing at all.
void InGameInterface::SayWhereTheAnchorDrops() {
  // Priority 50 beats the 1 of the dock area and picture messages, so the answer appears even
  // while one of those is up.
  TriggerShowTextEvent(TextLoaderManager::GetText("AnchorOnlyOnBerth", true), 50, false, SoundNames::MessageBoard);
}

void InGameInterface::UpdateTiltIndicator() {
  engine::GameObject* indicator = tiltIndicator.get();
  if (!indicator || !indicator->activeInHierarchy() || indicator->transform()->childCount() == 0) return;
  const LevelManager* level = LevelManager::Instance();
  const float rest = level ? level->tiltValue : 0;
  // The reading is taken relative to the resting tilt, and a difference of 0.25 counts as full.
  // With a rest of 0.1 and a reading of 0.225 the tilt is 0.5, which turns the needle by -17.5
  // degrees; the clamp holds it within 35 either way.
  const float tilt = engine::Mathf::Clamp((engine::Input::acceleration().x - rest) / 0.25f, -1, 1);
  indicator->transform()->GetChild(0)->SetLocalEulerAngles({0, 0, -tilt * 35});
}

// ---- message box ----

void InGameInterface::ShowText(const std::string& txt, int priority, bool showSos, SoundNames sound) {
  // A lower priority is dropped along with its sound, while an equal one replaces the message on
  // show. With a 10 up, a 1 is lost and another 10 takes over.
  if (priority < currentPriority_) return;
  currentPriority_ = priority;
  // The previous message's timer has to stop, or it would hide the new one too early.
  if (hideRoutineRunning_) StopCoroutine(hideRoutine_);
  SetText(messageText, txt);
  SetActive(sosButton, showSos);
  SoundLoader()->AddFxSound(sound, false);
  // If the box is already out, only its text changes and it does not slide in again.
  if (!boxMessageActive_) {
    SlideMessageBox(messageShownY, true);
    boxMessageActive_ = true;
  }
  hideRoutineRunning_ = true;
  hideRoutine_ = StartCoroutine(HideMessageAfterDelay());
}

engine::Routine InGameInterface::HideMessageAfterDelay() {
  co_await engine::WaitForSeconds{messageSeconds};
  // Cleared before HideMessage, which would otherwise try to stop the very coroutine it is being
  // called from.
  hideRoutineRunning_ = false;
  HideMessage();
}

void InGameInterface::HideMessage() {
  if (hideRoutineRunning_) StopCoroutine(hideRoutine_);
  hideRoutineRunning_ = false;
  if (boxMessageActive_) SlideMessageBox(messageHiddenY, false);
  boxMessageActive_ = false;
  // Back to zero, so that the next message gets in even with a low priority.
  currentPriority_ = 0;
}

void InGameInterface::SlideMessageBox(float y, bool in) {
  engine::GameObject* box = messageBox.get();
  if (!box) return;
  // Only the height changes. The position is local, so messageShownY and messageHiddenY are
  // measured within the box's parent.
  const engine::Vector3 at = box->transform()->localPosition();
  engine::Tween::MoveTo(box->transform(), {at.x, y, at.z}, kSlideSeconds,
                        {.ease = in ? engine::Ease::easeOutExpo : engine::Ease::easeInBack, .local = true});
}

// ---- anchor, speed boost ----

void InGameInterface::SetAncoraButton(bool val) {
  MyButton* button = ancoraButton.get();
  // Repeated calls with the same value end here and do not restart the pulse. Once
  // disableMainEngine is set the button can no longer be changed this way and stays off as
  // MakeActions left it.
  if (disableMainEngine || !button || button->interactable() == val) return;
  button->SetInteractable(val);
  SetPulse(button, val);
  if (auto* face = FaceOf(button)) face->SetColor(val ? kAnchorReady : engine::Color::White());
}

void InGameInterface::UpdateSpeedBoostSprites(bool canUseSpeedBoost) {
  if (!canUseSpeedBoost) {
    speedBoostState = SpeedBoostState::CannotUse;
  } else {
    // When a lesson has just opened, the button keeps its old look for now. The lesson is marked
    // as seen, so a later call gets past this line and repaints it.
    if (SpeedBoostTutorialShown()) return;
    // Running boosts are the speed-boost manager's; until it exists none is running.
    speedBoostState = GameStatus()->BoatSpeedBoost() ? SpeedBoostState::BoughtAndCanUseAndNotActive
                                                     : SpeedBoostState::NotBoughtCanUse;
  }
  // Applied only on a change, since SetSpeedBoostButton also restarts the pulse and may send a
  // message.
  if (speedBoostState != lastSpeedBoostState) SetSpeedBoostButton(speedBoostState);
}

bool InGameInterface::SpeedBoostTutorialShown() {
  GameStatusTracker* status = GameStatus();
  // At most one popup opens per call. The skip-time lesson needs an active mission; the
  // speed-boost lesson waits until the anchor lesson has been seen. A lesson without a template is
  // only marked as seen, and the check moves on to the other one.
  const bool shown =
      (status->ActiveMission() && TryPopup("Tutorials/TutorialSkipTime", ShowOneTime::TutorialSkipTime)) ||
      (!status->CanShow(ShowOneTime::TutorialAnchor) &&
       TryPopup("Tutorials/TutorialBuySpeedboost", ShowOneTime::TutorialBuySpeedboost));
  // The level is paused only if a popup really opened, as closing that popup is what resumes it.
  if (shown)
    if (LevelManager* level = LevelManager::Instance()) level->GamePause(false);
  return shown;
}

void InGameInterface::SetSpeedBoostButton(SpeedBoostState state) {
  lastSpeedBoostState = state;
  const bool usable = state != SpeedBoostState::CannotUse;
  // The sink button shares the speed boost's rule and is dead wherever boosting is not allowed.
  for (const auto& b : {speedBoostButton, sinkButton})
    if (MyButton* button = b.get()) button->SetInteractable(usable);
  // A boost that cannot be used and one that is owned but not running share the inactive picture;
  // only the pulse and the tappable state tell them apart.
  const std::string& face = state == SpeedBoostState::NotBoughtCanUse    ? speedBoostToBuySprite
                            : state == SpeedBoostState::BoughtAndCanUseAndActive ? speedBoostActiveSprite
                                                                                  : speedBoostInactiveSprite;
  SetSprite(speedBoostButtonImage.get(), face);
  SetPulse(speedBoostButton.get(), state == SpeedBoostState::BoughtAndCanUseAndNotActive);
  if (state == SpeedBoostState::CannotUse) ShowDockAreaMessage(false);
  if (state == SpeedBoostState::NotBoughtCanUse) ShowDockAreaMessage(true);
}

// Leaving and entering the port zone alternate the two messages once each.
void InGameInterface::ShowDockAreaMessage(bool cleared) {
  if (canUseSpeedBoostMessageShow == cleared) return;
  canUseSpeedBoostMessageShow = cleared;
  TriggerShowTextEvent(TextLoaderManager::GetText(cleared ? TextIds::DockAreaCleared : TextIds::DockArea, false), 1,
                       false, SoundNames::MessageBoard);
}

// ---- buttons ----

void InGameInterface::ButtonDown(engine::GameObject* button, int) { SetPressedLook(button, true); }
void InGameInterface::ButtonUp(engine::GameObject* button, int) { SetPressedLook(button, false); }

// Only switchable entries change their face; for the rest, pressing and releasing leave the
// picture alone.
void InGameInterface::SetPressedLook(engine::GameObject* button, bool down) {
  for (ButtonProperties& entry : buttonsList)
    if (entry.button && entry.button->gameObject() == button && entry.switchable)
      SetSprite(FaceOf(entry.button.get()), down ? entry.downSprite : entry.upSprite);
}

void InGameInterface::Tap() { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); }

void InGameInterface::PerformClickActions(engine::GameObject* button, int id) {
  GenericInterfaceController::PerformClickActions(button, id);
  LevelManager* level = LevelManager::Instance();
  // Actions are chosen by object name, so a renamed button loses its action without an error.
  // Names not listed below get only what the base class does.
  const std::string& name = button->name();
  if (name == "SosSinkButton") {
    Tap();
    SetActive(sosSinkButton, false);
    // Cleared before the interface returns, because EnableButtons keeps the levers dead while
    // sunk_ is set.
    sunk_ = false;
    if (level) level->SOSBoat(false);
    ShowInterfaceAfterSink();
  } else if (name == "PauseButton") {
    Tap();
    if (level) level->GamePause(false);
    if (level && level->tutorialIsActive && engine::Resources::HasTemplate("Popups/Tutorials/TutorialPausePopup")) {
      OpenPopup("Tutorials/TutorialPausePopup");
    } else {
      AssetsLoader()->Load("HarborInterface", LoadingType::Interface, InterfaceLoadingType::UseLoadingScreen, false);
      if (level) level->OpenHarbor();
    }
    // Applies to both branches, so neither buttons nor levers answer while the popup or the harbor
    // is opening.
    DisableButtons();
  } else if (name == "SpeedBoostButton") {
    Tap();
    // Owned boosts are switched by the speed-boost manager, which comes later.
    if (!GameStatus()->BoatSpeedBoost() && engine::Resources::HasTemplate("Popups/SpeedBoostPopup")) {
      if (level) level->GamePause(false);
      OpenPopup("SpeedBoostPopup");
    }
  } else if (name == "SinkButton") {
    Tap();
    HideInterfaceForSink();
  } else if (name == "CameraButton") {
    Tap();
    if (level) {
      level->ChangeCamera();
      // Read after the change, so that the text and the screenshot panel both carry the number of
      // the new view.
      SetText(cameraNumberText, std::to_string(level->GetIntCameraNumber()));
      level->SetCameraNumberOnScreenshot(level->GetIntCameraNumber());
    }
  } else if (name == "AncoraButton") {
    Tap();
    if (level) level->DropTheAnchor();
  } else if (name == "RadioButton") {
    PlayRadioVoices();
  } else if (name == "RadarButton") {
    Tap();
    if (level) level->GamePause(false);
    OpenPopup("MapPopup");
  } else if (name == "SosButton") {
    Tap();
    OpenPopup("SOSPopup");
  } else if (name == "ZoomInButton" || name == "ZoomOutButton") {
    Tap();
    if (radarManager) radarManager->ZoomMap(name == "ZoomInButton" ? 1 : -1);
  } else if (name == "HornButton") {
    if (level) level->BoatHorn();
    SoundHorn();
  } else if (name == "HelpButton" || name == "HelpCloseButton") {
    Tap();
    // One branch serves both buttons: whichever is clicked, the card switches to the opposite
    // state.
    ShowHelp(!HelpIsOpen());
  } else if (name == "TakeScreenshot") {
    TakeScreenshot();
  } else if (name == "SaveButton") {
    Tap();
    KeepScreenshot();
    ShowScreenshotPanels(true, false);
  } else if (name == "ShareButton") {
    Tap();
    // After a discard the file name is empty and there is nothing to show.
    if (!filename.empty()) engine::Pictures::Show(path + "/" + filename);
    ShowScreenshotPanels(true, false);
  } else if (name == "DiscardButton") {
    Tap();
    DiscardScreenshot();
    ShowScreenshotPanels(true, false);
  }
}

bool InGameInterface::HelpIsOpen() const {
  const engine::GameObject* panel = helpPanel.get();
  return panel && panel->activeSelf();
}

// The voyage waits under the card, as under a popup.
void InGameInterface::ShowHelp(bool show) {
  engine::GameObject* panel = helpPanel.get();
  // Does nothing when the card is already in the wanted state, so GamePause and GameResume are
  // called only on a real change.
  if (!panel || panel->activeSelf() == show) return;
  panel->SetActive(show);
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  if (show)
    level->GamePause(false);
  else
    level->GameResume();
}

void InGameInterface::SetLit(const MyButton* button, bool on) {
  if (!button) return;
  // Needs a child object called "Lit"; a button without one is skipped. UpdateInterface calls this
  // continually, hence the check for a change.
  if (engine::Transform* lit = button->transform()->Find("Lit"); lit && lit->gameObject()->activeSelf() != on)
    lit->gameObject()->SetActive(on);
}

// Plays nothing itself; it only lights the horn button for hornSeconds.
void InGameInterface::SoundHorn() {
  MyButton* horn = nullptr;
  for (ButtonProperties& entry : buttonsList)
    if (entry.button && entry.button->name() == "HornButton") horn = entry.button.get();
  SetLit(horn, true);
  // A second press drops the pending switch-off, so the light stays on for the full time after the
  // latest press.
  CancelInvoke("HornDone");
  Invoke("HornDone", [ref = engine::Ref<MyButton>(horn)] { SetLit(ref.get(), false); }, hornSeconds);
}

void InGameInterface::PlayRadioVoices() {
  // In spite of its name, the flag means that the radio is locked. It is released by the timer
  // below after radioLockSeconds, not by the end of the voice.
  if (playRadioVoices) return;
  playRadioVoices = true;
  if (MyButton* b = radioButton.get()) b->SetInteractable(false);
  SetLit(radioButton.get(), true);
  PlayNamed(SoundLoader(), "RadioVoice_" + std::to_string(NextVoice(lastRadioVoiceNumber, kRadioVoices)));
  Invoke("CanPlayRadioVoices", [this] {
    playRadioVoices = false;
    if (MyButton* b = radioButton.get()) b->SetInteractable(true);
    SetLit(radioButton.get(), false);
  }, radioLockSeconds);
}

void InGameInterface::PlayDockingVoice() {
  PlayNamed(SoundLoader(), "AreaDocking_" + std::to_string(NextVoice(lastAreaDockingVoiceNumber, kDockingVoices)));
}

void InGameInterface::HideInterfaceForSink() {
  LevelManager* level = LevelManager::Instance();
  if (level) level->SwitchCamera(0);
  sunk_ = true;
  // The flag and the subscription must be in place before the animation starts, since
  // OnInterfaceAnimationDone needs both to go on with the sinking.
  AnimatorManager::onDoneAnimation.Add(this, &InGameInterface::OnInterfaceAnimationDone);
  auto* animator = GetComponent<engine::Animator>();
  if (animator) animator->SetTrigger("Hide");
  if (level) level->GamePause(true);
  // Without an animator no animation would ever report its end, so the handler is called directly
  // with the state name it waits for. This comes after the pause, which keeps the order the same
  // as with an animation.
  if (!animator) OnInterfaceAnimationDone({.name = "HideInterfaceAnimation"});
}

// The rescued ship sails again once the interface is back in place.
void InGameInterface::ShowInterfaceAfterSink() {
  rescuedFromSink_ = true;
  AnimatorManager::onDoneAnimation.Add(this, &InGameInterface::OnInterfaceAnimationDone);
  auto* animator = GetComponent<engine::Animator>();
  if (animator) animator->SetTrigger("Show");
  // As when hiding, a missing animator is replaced by a direct call, or the ship would never be
  // reset.
  if (!animator) OnInterfaceAnimationDone({.name = "ShowInterfaceAnimation"});
}

// The event is shared with other animations, so both the flag and the state name must match;
// anything else leaves the handler subscribed. The rescue button appears and the ship sinks only
// once the interface is hidden.
void InGameInterface::OnInterfaceAnimationDone(const engine::AnimatorStateInfo& state) {
  LevelManager* level = LevelManager::Instance();
  if (sunk_ && state.IsName("HideInterfaceAnimation")) {
    AnimatorManager::onDoneAnimation.Remove(this, &InGameInterface::OnInterfaceAnimationDone);
    SetActive(sosSinkButton, true);
    if (level) level->SinkBoat();
  } else if (rescuedFromSink_ && state.IsName("ShowInterfaceAnimation")) {
    AnimatorManager::onDoneAnimation.Remove(this, &InGameInterface::OnInterfaceAnimationDone);
    rescuedFromSink_ = false;
    if (level) level->ResetBoatAfterSink();
  }
}

// Each capture takes the first number with no file yet, so a kept picture is never
// overwritten by a later session.
void InGameInterface::TakeScreenshot() {
  const std::string& folder = engine::Application::persistentDataPath();
  // Gaps are filled: with pictures 0, 1 and 3 on disk, the next one becomes number 2.
  int index = 0;
  while (engine::FileSystem::Exists(folder + "/Screenshot-" + std::to_string(index) + ".png")) ++index;
  filename = "Screenshot-" + std::to_string(index) + ".png";
  path = folder;
  // The viewfinder is not in the picture; the preview follows once the file is on disk.
  ShowScreenshotPanels(false, false);
  // Shared with the renderer's callback, which may come after this interface is gone.
  captureWritten_ = std::make_shared<std::optional<bool>>();
  // The callback holds its own copies of the file name and the shared result and does not touch
  // this object.
  engine::Screenshot::Capture(path + "/" + filename, [file = path + "/" + filename, written = captureWritten_](bool ok) {
    if (!ok) engine::Log::Error("Screenshot: could not write " + file);
    *written = ok;
  });
  StartCoroutine(ShowCapture());
}

engine::Routine InGameInterface::ShowCapture() {
  // Waits for an answer of either kind, so a failed write ends the wait too.
  co_await engine::WaitUntil{[this] { return captureWritten_->has_value(); }};
  LevelManager* level = LevelManager::Instance();
  ShareScreenshot* preview = level ? level->ShareScreenshotInterface.get() : nullptr;
  // The preview needs a written file, a level with its panel, and a picture that loads. If one of
  // these fails, the viewfinder comes back instead.
  const bool shown = **captureWritten_ && preview && preview->SetImageFromFile(path + "/" + filename);
  ShowScreenshotPanels(!shown, shown);
}

void InGameInterface::ShowScreenshotPanels(bool viewfinder, bool preview) {
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  if (MakeScreenshot* panel = level->makeScreenshot.get()) panel->gameObject()->SetActive(viewfinder);
  if (ShareScreenshot* panel = level->ShareScreenshotInterface.get()) panel->gameObject()->SetActive(preview);
}

// The capture stays in the game's folder too; the next one takes the next free number.
void InGameInterface::KeepScreenshot() {
  if (filename.empty()) return;
  // An empty result means the picture could not be kept, and the message says so. The file name
  // stays set, so the picture can still be shared or discarded.
  const std::string kept = engine::Pictures::Keep(path + "/" + filename);
  const std::string message = kept.empty() ? TextLoaderManager::GetText("PictureNotSaved", true)
                                           : TextLoaderManager::GetText("PictureSavedTo", true) + " " + kept;
  TriggerShowTextEvent(message, 1, false, SoundNames::MessageBoard);
}

void InGameInterface::DiscardScreenshot() {
  if (filename.empty()) return;
  const std::string file = path + "/" + filename;
  if (engine::FileSystem::Exists(file)) engine::FileSystem::Remove(file);
  // With the name cleared, later attempts to keep or share do nothing until the next capture.
  filename.clear();
}

// ---- popups, tutorials, enabling ----

bool InGameInterface::OpenPopup(const std::string& name) {
  // A missing template is logged and reported as false, which PopupWasClosed uses to carry on
  // without the popup. Pausing is left to the caller.
  if (!engine::Resources::HasTemplate("Popups/" + name)) {
    engine::Log::Error("Popup '" + name + "' doesn't exist.");
    return false;
  }
  AssetsLoader()->Load(name, this);
  return true;
}

// Opens a one-time popup and marks it seen. One that does not exist yet is marked seen
// too, so the lessons after it still come and the first voyage can end.
bool InGameInterface::TryPopup(const std::string& name, ShowOneTime item) {
  if (!GameStatus()->CanShow(item)) return false;
  GameStatus()->MarkAsSeen(item);
  // Testing for the template first keeps a missing lesson from being logged as an error by
  // OpenPopup.
  return engine::Resources::HasTemplate("Popups/" + name) && OpenPopup(name);
}

void InGameInterface::AllWasLoaded() {
  // Unsubscribes first, so interfaces loaded later do not run the voyage's start again.
  AssetsLoaderManager::onInterfaceWasLoaded.Remove(this, &InGameInterface::AllWasLoaded);
  MakeActions(true);
}

void InGameInterface::MakeActions(bool resume) {
  GameStatusTracker* status = GameStatus();
  LevelManager* level = LevelManager::Instance();
  // Each step that opens a popup returns at once, leaving the voyage as it is. Closing the popup
  // brings control back here through PopupWasClosed, so the lessons come one after another until
  // none is due.
  if (TryPopup("Tutorials/TutorialControlSelect", ShowOneTime::TutorialControlSelect)) return;
  // The settings, not the widgets: a new interface shows tilt until the voyage resumes.
  if (GameManager::Instance()->SettingsManager()->SelectedInput() == InputOptions::Tilt && level &&
      !level->tiltCalibrated &&
      engine::Resources::HasTemplate("Popups/CalibrateTiltPopup")) {
    // Set before the popup opens; otherwise closing it would lead back here and open it again.
    level->tiltCalibrated = true;
    level->GamePause(false);
    OpenPopup("CalibrateTiltPopup");
    return;
  }
  if (TryPopup("Tutorials/TutorialSelectMission", ShowOneTime::TutorialSelectMission)) return;
  if (TryPopup("Tutorials/TutorialAcceleration", ShowOneTime::TutorialAcceleration)) return;
  // CanShow turning false means the earlier item has been seen, and that is how the lessons are
  // chained: parking follows skip-time, and side engines follow parking.
  if (!status->CanShow(ShowOneTime::CloseButtonSelectmission) &&
      TryPopup("Tutorials/TutorialRadar", ShowOneTime::TutorialRadar))
    return;
  if (!status->CanShow(ShowOneTime::TutorialSkipTime) &&
      TryPopup("Tutorials/TutorialParking", ShowOneTime::TutorialParking))
    return;
  if (!status->CanShow(ShowOneTime::TutorialParking) &&
      TryPopup("Tutorials/TutorialSideEngines", ShowOneTime::TutorialSideEngines)) {
    // The thrusters come alive together with their lesson, so the player can try them in it.
    if (auto* l = GetFrontEngienScript()) l->EnableInput();
    if (auto* l = GetBackEngienScript()) l->EnableInput();
    return;
  }
  // Another popup is still open, so the voyage stays stopped; closing that one leads here again.
  if (popUpIsActive()) return;
  // An anchoring ship stays frozen and its buttons dead until the job is paid.
  if (level && level->IsDocking()) return;
  if (resume && level) {
    level->GameResume();
    SetText(cameraNumberText, std::to_string(level->GetIntCameraNumber()));
  }
  EnableButtons();
  // EnableButtons leaves the levers alone if the buttons were already on, so the main lever is
  // switched off here explicitly. The anchor goes with it, and SetAncoraButton will not turn it
  // back on.
  if (disableMainEngine) {
    if (auto* l = GetMainEngienScript()) l->DisableInput();
    if (MyButton* b = ancoraButton.get()) b->SetInteractable(false);
  }
}

void InGameInterface::PopupWasClosed(const std::string& name) {
  GenericInterfaceController::PopupWasClosed(name);
  GameStatus()->SaveGameStatus(false);
  LevelManager* level = LevelManager::Instance();
  // The overview follows jobs 4, 8, 12 and so on; zero is excluded because 0 % 4 is also 0. If it
  // opens, the rest waits until it is closed in turn; if it cannot open, the code goes on as after
  // any other job.
  if (name == "LevelCompletePopup" && GameStatus()->JobsDone() > 0 && GameStatus()->JobsDone() % 4 == 0 &&
      OpenPopup("IncomeOverviewPopup"))
    return;
  // Between jobs: after the pay, or after the income overview that takes its place.
  if (name == "LevelCompletePopup" || name == "IncomeOverviewPopup") AdsManager::ShowInterstitial();
  if (name == "DockingModePopup" && level) {
    if (level->dockingMode == DockingMode::Autodocking) {
      // The ship is brought in visibly; it anchors when it lies on the berth.
      if (!Autodocking::DockPlayerShip(*level)) level->DropTheAnchor();
    } else {
      PlayDockingVoice();
      // The voice is heard at once and again after 15 seconds, with a different number the second
      // time.
      Invoke("PlayDockingVoice", [this] { PlayDockingVoice(); }, 15);
    }
  }
  // Set before MakeActions, which reads the flag at its end to lock the main lever and the anchor.
  if (name == "Tutorials/TutorialSideEngines" || name == "TutorialSideEngines") disableMainEngine = true;
  MakeActions(true);
}

// The thrusters wait for their lesson; without that lesson they are free at once.
bool InGameInterface::ThrustersWaitForLesson() {
  // Turns false as soon as TryPopup marks the lesson as seen, even if the player has not closed it
  // yet.
  return GameStatus()->CanShow(ShowOneTime::TutorialSideEngines) &&
         engine::Resources::HasTemplate("Popups/Tutorials/TutorialSideEngines");
}

void InGameInterface::SetLevers(bool enabled) {
  // Switching on is conditional, switching off is not: thrusters may still wait for their lesson,
  // and the main lever is held back by disableMainEngine.
  const bool thrusters = enabled && !ThrustersWaitForLesson();
  for (AccelerationScript* lever : {GetFrontEngienScript(), GetBackEngienScript()})
    if (lever) thrusters ? lever->EnableInput() : lever->DisableInput();
  if (AccelerationScript* lever = GetMainEngienScript())
    enabled && !disableMainEngine ? lever->EnableInput() : lever->DisableInput();
}

void InGameInterface::EnableButtons() {
  // The levers are touched only when the buttons go from off to on, and never while the ship is
  // sunk. The base call comes last because both tests need the state from before it.
  if (!buttonsAreEnabled() && !sunk_) SetLevers(true);
  // Recorded only on that same change, so repeated calls do not make HandleShortcuts skip further
  // frames.
  if (!buttonsAreEnabled()) buttonsEnabledFrame_ = engine::Time::frameCount();
  GenericInterfaceController::EnableButtons();
}

// A popup over the help card takes its place; the card does not come back after it.
void InGameInterface::DisableButtons() {
  // Hidden directly and not through ShowHelp, which would resume the level under the popup that is
  // opening.
  if (engine::GameObject* panel = helpPanel.get()) panel->SetActive(false);
  if (buttonsAreEnabled()) SetLevers(false);
  GenericInterfaceController::DisableButtons();
}

// Searches buttonsList by name rather than using ancoraButton, and gives null if the list has no
// such entry.
engine::GameObject* InGameInterface::GetAnchorButton() const {
  for (const ButtonProperties& entry : buttonsList)
    if (entry.button && entry.button->name() == "AncoraButton") return entry.button->gameObject();
  return nullptr;
}

// A missing component gives the origin, so callers need no null check but cannot tell it from a
// real position there.
engine::Vector3 InGameInterface::PositionOf(const engine::Component* c) {
  return c ? c->transform()->position() : engine::Vector3(0);
}

void InGameInterface::OnDestroy() {
  // These events outlive the interface, so handlers pointing to it must go with it. The animation
  // handler can still be subscribed here if the interface is destroyed while it is hiding or
  // returning.
  onShowText.RemoveAll(this);
  UserInputManager::onButtonDown.RemoveAll(this);
  UserInputManager::onButtonUp.RemoveAll(this);
  AnimatorManager::onDoneAnimation.RemoveAll(this);
  GenericInterfaceController::OnDestroy();
}
