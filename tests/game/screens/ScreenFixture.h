#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/GenericPopup.h"
#include "game/title/TitleScreenInterface.h"
#include "support/GameFixture.h"

// The real game played up to its title screen, worked the way a player works it:
// taps on buttons by name, the back key, and frames of 1/60 s.
class ScreenFixture : public GameFixture {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  // Boots and plays until the title screen takes taps.
  TitleScreenInterface& BootToTitle() {
    Boot();
    if (!RunUntil([] { return Title() && Title()->buttonsAreEnabled(); }, 5))
      throw std::runtime_error("the title screen never became usable");
    return *Title();
  }

  static AssetsLoaderManager& Loader() { return *GameManager::Instance()->AssetsLoader(); }
  static TitleScreenInterface* Title() { return engine::FindObjectOfType<TitleScreenInterface>(); }
  static std::string CurrentInterfaceName() {
    engine::GameObject* current = Loader().GetCurrentInterface();
    return current ? current->name() : std::string();
  }
  static std::string CurrentPopupName() {
    engine::GameObject* current = AssetsLoaderManager::currentPopup.get();
    return current ? current->name() : std::string();
  }
  // The popup of that name on screen, or null.
  static GenericPopup* PopupNamed(const std::string& name) {
    for (GenericPopup* popup : engine::FindObjectsOfType<GenericPopup>())
      if (popup->name() == name) return popup;
    return nullptr;
  }
  static bool PopupUsable(const std::string& name) {
    GenericPopup* popup = PopupNamed(name);
    return popup && popup->buttonsAreEnabled();
  }

  static int FramesFor(float seconds) { return int(std::ceil(seconds / kFrame)); }
  static void RunFor(float seconds) { Frames(FramesFor(seconds)); }
  // Plays frames until `done` holds, for at most `seconds` of play; whether it held.
  template <class Predicate>
  static bool RunUntil(Predicate done, float seconds) {
    for (int i = FramesFor(seconds); i > 0; --i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  // A tap on the top-most usable button of that name; false when there is none or
  // something covers it.
  static bool Tap(std::string_view name) {
    engine::ui::Button* button = engine::ui::FindButton(name);
    return button && engine::ui::ClickButton(*button);
  }
  // Opens a popup with a title-screen button and waits until it takes taps.
  static GenericPopup& OpenFromTitle(std::string_view button, const std::string& popup) {
    if (!Tap(button)) throw std::runtime_error("no usable " + std::string(button));
    if (!RunUntil([&] { return PopupUsable(popup); }, 2)) throw std::runtime_error(popup + " never became usable");
    return *PopupNamed(popup);
  }
  static bool WaitForTitleUsable() {
    return RunUntil([] { return Title() && Title()->buttonsAreEnabled() && !AssetsLoaderManager::currentPopup; }, 3);
  }

  // The device's back key, down for one frame.
  static void PressBack() {
    const engine::KeyCode back = engine::Input::KeyFromName("Escape");
    engine::Input::SetKey(back, true);
    Frames(1);
    engine::Input::SetKey(back, false);
    Frames(1);
  }

  static std::string TextOf(engine::GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform()->Find(path);
    engine::ui::Text* text = found ? found->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    if (!text) ADD_FAILURE() << "no text at " << path;
    return text ? text->text() : std::string();
  }
};
