/*
 * Gives popup tests one way to start a voyage, load a popup over the interface, wait until it
 * accepts input and press its buttons by name.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"
#include "game/controls/InGameInterface.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/GenericPopup.h"
#include "game/voyage/VoyageFixture.h"

// A voyage with one of its service popups open over the driving interface.
class VoyagePopupFixture : public VoyageFixture {
 protected:
  // Waits up to 240 frames, because a popup can exist before its buttons are enabled. It returns a
  // reference, so it throws when the popup is missing or still not usable.
  template <class P>
  P& Open(const std::string& name) {
    LevelManager& level = StartVoyage();
    level.GamePause(false);
    GameManager::Instance()->AssetsLoader()->Load(name, level.inGameInterface.get());
    for (int i = 0; i < 240 && !Usable<P>(); ++i) Frames(1);
    P* popup = engine::FindObjectOfType<P>();
    if (!popup || !popup->buttonsAreEnabled()) throw std::runtime_error(name + " never became usable");
    return *popup;
  }
  template <class P>
  static bool Usable() {
    P* popup = engine::FindObjectOfType<P>();
    return popup && popup->buttonsAreEnabled();
  }
  // Returns false when no button has this name, so a test can assert on the result.
  static bool Tap(std::string_view name) {
    engine::ui::Button* button = engine::ui::FindButton(name);
    return button && engine::ui::ClickButton(*button);
  }
  static bool Interactable(std::string_view name) {
    engine::ui::Button* button = engine::ui::FindButton(name);
    return button && button->IsInteractable();
  }
};
