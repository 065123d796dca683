/*
 * Lets a test play the game as a person would: open the harbor, put a popup over it, tap its
 * buttons, press back and close the video. An action that goes through also runs some frames, so
 * the game can react before the test looks. Button, Usable and TextOf are limited to the loader's
 * current popup. OpenHarbor has to come first, because Open takes the current interface from the
 * loader without a null check.
 */
#pragma once
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"
#include "game/ads/AdsManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/GenericInterfaceController.h"
#include "game/screens/MyButton.h"
#include "support/GameFixture.h"

// A booted game on its harbor menu, with the house ads; popups are opened by name as
// the menu's buttons open them, and answered by tapping.
class RewardFixture : public GameFixture {
 protected:
  // 960 frames, enough for the reel to reach its end and earn the reward.
  static constexpr int kReelFrames = 60 * 16;

  // AdsManager is used through static calls, so it is shut down here to keep one test's ads out of
  // the next.
  void TearDown() override {
    AdsManager::Shutdown();
    GameFixture::TearDown();
  }
  // Boots a game only if none is running, so it serves both at the start of a test and after a
  // Restart.
  void OpenHarbor() {
    GameManager& game = GameManager::Instance() ? *GameManager::Instance() : Boot();
    Frames(150);
    game.AssetsLoader()->Load("HarborInterface", LoadingType::Interface, InterfaceLoadingType::UseLoadingScreen, false);
    Frames(150);
  }
  static void Open(const std::string& popup) {
    AssetsLoaderManager* loader = GameManager::Instance()->AssetsLoader();
    loader->Load(popup, loader->GetCurrentInterface()->GetComponent<GenericInterfaceController>());
    Frames(60);
  }
  static std::string Popup() {
    engine::GameObject* open = AssetsLoaderManager::currentPopup.get();
    return open ? open->name() : std::string();
  }
  // A button of the open popup (the menu under it has buttons of the same names).
  static engine::ui::Button* Button(const std::string& name) {
    engine::GameObject* popup = AssetsLoaderManager::currentPopup.get();
    // The search covers the whole scene, so a match counts only if climbing its parents reaches
    // the open popup.
    for (auto* b : engine::FindObjectsOfType<MyButton>()) {
      if (b->name() != name || !b->isActiveAndEnabled()) continue;
      for (engine::Transform* t = b->transform(); t; t = t->parent())
        if (t->gameObject() == popup) return b;
    }
    return nullptr;
  }
  // False for a missing or inactive button as well as for one that is shut.
  static bool Usable(const std::string& name) {
    engine::ui::Button* b = Button(name);
    return b && b->IsInteractable();
  }
  // Returns false, without running frames, when no such button is found or the click is refused.
  static bool Tap(const std::string& name) {
    engine::ui::Button* b = engine::ui::FindButton(name);
    if (!b || !engine::ui::ClickButton(*b)) return false;
    Frames(2);
    return true;
  }
  // Gives an empty text if the button, the child or its Text is absent, so a test fails on the
  // comparison and not on a null pointer.
  static std::string TextOf(const std::string& buttonName, const std::string& child) {
    engine::ui::Button* b = Button(buttonName);
    engine::Transform* t = b ? b->transform()->Find(child) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "";
  }
  static void PressBack() {
    const engine::KeyCode back = engine::Input::KeyFromName("Escape");
    // The key is held for one frame so that the game sees both a press and a release.
    engine::Input::SetKey(back, true);
    Frames(1);
    engine::Input::SetKey(back, false);
    Frames(30);
  }
  static void CloseTheReel() {
    // Without a close button nothing is tapped, but the frames below still run.
    if (engine::ui::Button* close = engine::ui::FindButton("CloseAdButton")) engine::ui::ClickButton(*close);
    Frames(30);
  }
};
