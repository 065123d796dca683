/*
 * Takes a screen from creation to teardown through one-shot event subscriptions, where each
 * transition step removes its own handler as it runs. Awake waits for the middle of the
 * transition, ContinueTransition hands control back to the loader and waits for the loaded event,
 * and AllWasLoaded turns input on. An open popup turns input off until a closed event arrives.
 * buttonsAreEnabled_ keeps the input handlers and the canvas group in step.
 */
#include "game/screens/GenericInterfaceController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/UserInputManager.h"

AssetsLoaderManager* GenericInterfaceController::AssetsLoader() { return GameManager::Instance()->AssetsLoader(); }
SoundLoaderManager* GenericInterfaceController::SoundLoader() { return GameManager::Instance()->SoundLoader(); }
GameStatusTracker* GenericInterfaceController::GameStatus() { return GameManager::Instance()->GameStatus(); }

// Looked up on first use and then kept. A failed lookup leaves the Ref empty, so the next call
// searches again, and callers must handle null.
engine::ui::CanvasGroup* GenericInterfaceController::ParentCanvasGroup() {
  if (!parentCanvasGroup_) parentCanvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
  return parentCanvasGroup_.get();
}

void GenericInterfaceController::Awake() { ListenForMiddleTransitionReachedEvent(); }

void GenericInterfaceController::ListenForMiddleTransitionReachedEvent() {
  AssetsLoaderManager::onMiddleTransitionReached.Add(this, &GenericInterfaceController::ContinueTransition);
}

void GenericInterfaceController::ContinueTransition() {
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &GenericInterfaceController::ContinueTransition);
  // Subscribed before the loader is called, so a loaded event raised inside that call still
  // reaches this screen.
  ListenForInterfaceWasLoadedEvent();
  AssetsLoader()->ContinueInterfaceTransition();
}

void GenericInterfaceController::ListenForInterfaceWasLoadedEvent() {
  AssetsLoaderManager::onInterfaceWasLoaded.Add(this, &GenericInterfaceController::AllWasLoaded);
}

void GenericInterfaceController::AllWasLoaded() {
  AssetsLoaderManager::onInterfaceWasLoaded.Remove(this, &GenericInterfaceController::AllWasLoaded);
  EnableButtons();
}

void GenericInterfaceController::EnableButtons() {
  // A repeated call returns before Add, so each handler is registered once and a single
  // DisableButtons undoes it.
  if (buttonsAreEnabled_) return;
  buttonsAreEnabled_ = true;
  if (auto* group = ParentCanvasGroup()) group->SetInteractable(true);
  UserInputManager::onButtonClick.Add(this, &GenericInterfaceController::PerformClickActions);
  UserInputManager::onBackButtonPressed.Add(this, &GenericInterfaceController::PerformBackButtonAction);
}

void GenericInterfaceController::DisableButtons() {
  if (!buttonsAreEnabled_) return;
  buttonsAreEnabled_ = false;
  if (auto* group = ParentCanvasGroup()) group->SetInteractable(false);
  UserInputManager::onButtonClick.Remove(this, &GenericInterfaceController::PerformClickActions);
  UserInputManager::onBackButtonPressed.Remove(this, &GenericInterfaceController::PerformBackButtonAction);
}

void GenericInterfaceController::PopupIsActive(GenericPopup*) {
  DisableButtons();
  // If a second popup reports in while the first wait is still on, the closed event is not
  // subscribed to again.
  if (popUpIsActive_) return;
  AssetsLoaderManager::onPopupWasClosed.Add(this, &GenericInterfaceController::PopupWasClosed);
  popUpIsActive_ = true;
}

// The name is ignored: whichever popup raises the event ends the wait. GenericPopup raises it only
// when closed with its enable flag true, so closing with false leaves this screen disabled.
void GenericInterfaceController::PopupWasClosed(const std::string&) {
  AssetsLoaderManager::onPopupWasClosed.Remove(this, &GenericInterfaceController::PopupWasClosed);
  popUpIsActive_ = false;
  // A chain that ends while this screen is being replaced must not make it live again.
  if (!AssetsLoader()->transitionRunning()) EnableButtons();
}

void GenericInterfaceController::PerformClickActions(engine::GameObject*, int) { TapButtonSound(); }

void GenericInterfaceController::TapButtonSound() { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); }

void GenericInterfaceController::PerformBackButtonAction() {
  if (backButtonPressed_) return;
  backButtonPressed_ = true;
  BackButtonPresssed();
}

// The screen can go at any stage of the transition, so every subscription it might hold is dropped
// here; DisableButtons takes care of the two input events.
void GenericInterfaceController::OnDestroy() {
  AssetsLoaderManager::onPopupWasClosed.Remove(this, &GenericInterfaceController::PopupWasClosed);
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &GenericInterfaceController::ContinueTransition);
  AssetsLoaderManager::onInterfaceWasLoaded.Remove(this, &GenericInterfaceController::AllWasLoaded);
  popUpIsActive_ = false;
  DisableButtons();
}
