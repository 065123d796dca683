#include "game/screens/GenericPopup.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/screens/AnimatorManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/GenericInterfaceController.h"
#include "game/screens/UserInputManager.h"

using Self = GenericPopup;

namespace {
constexpr float kDimmedAlpha = 0.7f;
}

AssetsLoaderManager* Self::AssetsLoader() { return GameManager::Instance()->AssetsLoader(); }
SoundLoaderManager* Self::SoundLoader() { return GameManager::Instance()->SoundLoader(); }
GameStatusTracker* Self::GameStatus() { return GameManager::Instance()->GameStatus(); }
::SettingsManager* Self::SettingsManager() { return GameManager::Instance()->SettingsManager(); }

void Self::SetParent(GenericInterfaceController* p) { parent_ = p; }

void Self::Start() {
  if (auto bgTemplate = engine::Resources::LoadTemplate("Loading/PopupBg")) {
    engine::GameObject* bg = engine::Instantiate(*bgTemplate, transform()->parent());
    // Directly behind the popup.
    bg->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
    popupBg_ = bg;
    popupCanvasGroup_ = bg->GetComponent<engine::ui::CanvasGroup>();
    if (popupCanvasGroup_) popupCanvasGroup_->SetAlpha(0);
  }
  canvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
  OpenPopupSound();
  engine::Tween::ValueTo(gameObject(), 0, kDimmedAlpha, timeForTween, [this](float a) { UpdateAlpha(a); });
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator) {
    // A popup without animations simply appears.
    transform()->SetLocalPosition({0, 0, 0});
    EnablePopup();
    return;
  }
  AnimatorManager::onDoneAnimation.Add(this, &Self::LoadingAnimationDone);
  animator->SetEnabled(true);
  animator->SetTrigger("StartAnimation");
}

void Self::LoadingAnimationDone(const engine::AnimatorStateInfo& state) {
  if (!state.IsName("StartAnimation") || state.animator != GetComponent<engine::Animator>()) return;
  AnimatorManager::onDoneAnimation.Remove(this, &Self::LoadingAnimationDone);
  EnablePopup();
}

void Self::UpdateAlpha(float alpha) {
  if (auto* group = popupCanvasGroup_.get()) group->SetAlpha(alpha);
}

void Self::EnablePopup() {
  if (buttonsAreEnabled_) return;
  buttonsAreEnabled_ = true;
  UserInputManager::onButtonClick.Add(this, &Self::PerformClickActionsPopup);
  UserInputManager::onBackButtonPressed.Add(this, &Self::PerformBackButtonAction);
  if (auto* group = canvasGroup_.get()) group->SetInteractable(true);
}

void Self::DisablePopup() {
  if (!buttonsAreEnabled_) return;
  buttonsAreEnabled_ = false;
  UserInputManager::onButtonClick.Remove(this, &Self::PerformClickActionsPopup);
  UserInputManager::onBackButtonPressed.Remove(this, &Self::PerformBackButtonAction);
  if (auto* group = canvasGroup_.get()) group->SetInteractable(false);
}

void Self::PerformClickActionsPopup(engine::GameObject*, int) { TapButtonSound(); }

void Self::TapButtonSound() { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); }
void Self::OpenPopupSound() { SoundLoader()->AddFxSound(SoundNames::PopupOpen, false); }

void Self::ClosePopupSound() {
  closeSoundHasPlay_ = true;
  SoundLoader()->AddFxSound(SoundNames::PopupClose, false);
}

void Self::ClosePopup(bool _enableInterface, std::function<void()> actionWhenPopupCLoses) {
  if (actionWhenPopupCLoses) actionOnDestroy_ = std::move(actionWhenPopupCLoses);
  DisablePopup();
  enableInterface_ = _enableInterface;
  engine::Tween::ValueTo(gameObject(), kDimmedAlpha, 0, timeForTween, [this](float a) { UpdateAlpha(a); });
  if (!closeSoundHasPlay_) ClosePopupSound();
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator || !animator->HasState("EndAnimation")) {
    DestroyPopup();
    return;
  }
  AnimatorManager::onDoneAnimation.Add(this, &Self::EndAnimationDone);
  animator->SetTrigger("EndAnimation");
}

void Self::EndAnimationDone(const engine::AnimatorStateInfo& state) {
  if (!state.IsName("EndAnimation") || state.animator != GetComponent<engine::Animator>()) return;
  AnimatorManager::onDoneAnimation.Remove(this, &Self::EndAnimationDone);
  DestroyPopup();
}

void Self::DestroyPopup() {
  if (destroying_) return;
  destroying_ = true;
  // The action may re-enter ClosePopup on this popup (a chained popup that failed to
  // load); enableInterface is read after it, on purpose.
  if (actionOnDestroy_) {
    auto action = std::move(actionOnDestroy_);
    actionOnDestroy_ = nullptr;
    action();
  }
  engine::Destroy(gameObject());
  engine::Destroy(popupBg_.get());
  if (enableInterface_) AssetsLoaderManager::TriggerPopupWasClosedEvent(name());
}

void Self::PerformBackButtonAction() {
  if (backButtonPressed_) return;
  backButtonPressed_ = true;
  BackButtonPresssed();
}

void Self::OnDestroy() {
  engine::Destroy(popupBg_.get());
  DisablePopup();
  AnimatorManager::onDoneAnimation.Remove(this, &Self::EndAnimationDone);
  AnimatorManager::onDoneAnimation.Remove(this, &Self::LoadingAnimationDone);
}
