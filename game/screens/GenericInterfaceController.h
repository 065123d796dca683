#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

class AssetsLoaderManager;
class SoundLoaderManager;
class GameStatusTracker;
class GenericPopup;

// Base of every full-screen interface: waits for the loader's transition, then enables
// its buttons; disables them while a popup of its chain is open. Screens override the
// hooks, call the base first, and react to button names in PerformClickActions.
class GenericInterfaceController : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  virtual void ListenForMiddleTransitionReachedEvent();
  virtual void ContinueTransition();
  virtual void ListenForInterfaceWasLoadedEvent();
  virtual void AllWasLoaded();
  virtual void EnableButtons();
  virtual void DisableButtons();
  virtual void PopupIsActive(GenericPopup* popupScript);
  virtual void PopupWasClosed(const std::string& name);
  virtual void PerformClickActions(engine::GameObject* button, int id);
  virtual void TapButtonSound();
  virtual void PerformDoubleClickActions(engine::GameObject*, int) {}
  virtual void BackButtonPresssed() {}
  void PerformBackButtonAction();

  AssetsLoaderManager* AssetsLoader();
  SoundLoaderManager* SoundLoader();
  GameStatusTracker* GameStatus();
  engine::ui::CanvasGroup* ParentCanvasGroup();
  bool buttonsAreEnabled() const { return buttonsAreEnabled_; }
  bool popUpIsActive() const { return popUpIsActive_; }

 private:
  engine::Ref<engine::ui::CanvasGroup> parentCanvasGroup_;
  bool buttonsAreEnabled_ = false;
  bool popUpIsActive_ = false;
  bool backButtonPressed_ = false;
};
