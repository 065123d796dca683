#include "game/screens/GenericInterfaceController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/UserInputManager.h"

using Self = GenericInterfaceController;

AssetsLoaderManager* Self::AssetsLoader() { return GameManager::Instance()->AssetsLoader(); }
SoundLoaderManager* Self::SoundLoader() { return GameManager::Instance()->SoundLoader(); }
GameStatusTracker* Self::GameStatus() { return GameManager::Instance()->GameStatus(); }

engine::ui::CanvasGroup* Self::ParentCanvasGroup() {
  if (!parentCanvasGroup_) parentCanvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
  return parentCanvasGroup_.get();
}

void Self::Awake() { ListenForMiddleTransitionReachedEvent(); }

void Self::ListenForMiddleTransitionReachedEvent() {
  AssetsLoaderManager::onMiddleTransitionReached.Add(this, &Self::ContinueTransition);
}

void Self::ContinueTransition() {
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &Self::ContinueTransition);
  ListenForInterfaceWasLoadedEvent();
  AssetsLoader()->ContinueInterfaceTransition();
}

void Self::ListenForInterfaceWasLoadedEvent() {
  AssetsLoaderManager::onInterfaceWasLoaded.Add(this, &Self::AllWasLoaded);
}

void Self::AllWasLoaded() {
  AssetsLoaderManager::onInterfaceWasLoaded.Remove(this, &Self::AllWasLoaded);
  EnableButtons();
}

void Self::EnableButtons() {
  if (buttonsAreEnabled_) return;
  buttonsAreEnabled_ = true;
  if (auto* group = ParentCanvasGroup()) group->SetInteractable(true);
  UserInputManager::onButtonClick.Add(this, &Self::PerformClickActions);
  UserInputManager::onBackButtonPressed.Add(this, &Self::PerformBackButtonAction);
}

void Self::DisableButtons() {
  if (!buttonsAreEnabled_) return;
  buttonsAreEnabled_ = false;
  if (auto* group = ParentCanvasGroup()) group->SetInteractable(false);
  UserInputManager::onButtonClick.Remove(this, &Self::PerformClickActions);
  UserInputManager::onBackButtonPressed.Remove(this, &Self::PerformBackButtonAction);
}

void Self::PopupIsActive(GenericPopup*) {
  DisableButtons();
  if (popUpIsActive_) return;
  AssetsLoaderManager::onPopupWasClosed.Add(this, &Self::PopupWasClosed);
  popUpIsActive_ = true;
}

void Self::PopupWasClosed(const std::string&) {
  AssetsLoaderManager::onPopupWasClosed.Remove(this, &Self::PopupWasClosed);
  popUpIsActive_ = false;
  // A chain that ends while this screen is being replaced must not make it live again.
  if (!AssetsLoader()->transitionRunning()) EnableButtons();
}

void Self::PerformClickActions(engine::GameObject*, int) { TapButtonSound(); }

void Self::TapButtonSound() { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); }

void Self::PerformBackButtonAction() {
  if (backButtonPressed_) return;
  backButtonPressed_ = true;
  BackButtonPresssed();
}

void Self::OnDestroy() {
  AssetsLoaderManager::onPopupWasClosed.Remove(this, &Self::PopupWasClosed);
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &Self::ContinueTransition);
  AssetsLoaderManager::onInterfaceWasLoaded.Remove(this, &Self::AllWasLoaded);
  popUpIsActive_ = false;
  DisableButtons();
}
