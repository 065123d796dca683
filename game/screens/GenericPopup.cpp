/*
 * Runs a popup from opening to removal. Start creates the background, fades it in and plays the
 * opening animation, whose end enables input; without an animator input comes on at once.
 * ClosePopup goes the other way: input off, fade out, end animation if there is one, then
 * DestroyPopup, which runs the caller's action, destroys popup and background and may announce the
 * close. Animation ends arrive through one shared event, so both handlers check state name and
 * animator before acting.
 */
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

namespace {
// Peak opacity of the background: Start fades from 0 up to it, ClosePopup from it back to 0.
constexpr float kDimmedAlpha = 0.7f;
}

AssetsLoaderManager* GenericPopup::AssetsLoader() { return GameManager::Instance()->AssetsLoader(); }
SoundLoaderManager* GenericPopup::SoundLoader() { return GameManager::Instance()->SoundLoader(); }
GameStatusTracker* GenericPopup::GameStatus() { return GameManager::Instance()->GameStatus(); }
::SettingsManager* GenericPopup::SettingsManager() { return GameManager::Instance()->SettingsManager(); }

void GenericPopup::SetParent(GenericInterfaceController* p) { parent_ = p; }

void GenericPopup::Start() {
  // Without the template the popup still opens, only undimmed: both background references stay
  // empty and UpdateAlpha does nothing.
  if (auto bgTemplate = engine::Resources::LoadTemplate("Loading/PopupBg")) {
    engine::GameObject* bg = engine::Instantiate(*bgTemplate, transform()->parent());
    // Directly behind the popup.
    bg->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
    popupBg_ = bg;
    popupCanvasGroup_ = bg->GetComponent<engine::ui::CanvasGroup>();
    // Cleared before the tween's first step, so the background can't flash at the opacity its
    // template has.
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
  AnimatorManager::onDoneAnimation.Add(this, &GenericPopup::LoadingAnimationDone);
  animator->SetEnabled(true);
  animator->SetTrigger("StartAnimation");
}

void GenericPopup::LoadingAnimationDone(const engine::AnimatorStateInfo& state) {
  // Another popup may finish a state of the same name; comparing animators keeps this one waiting
  // for its own.
  if (!state.IsName("StartAnimation") || state.animator != GetComponent<engine::Animator>()) return;
  AnimatorManager::onDoneAnimation.Remove(this, &GenericPopup::LoadingAnimationDone);
  EnablePopup();
}

void GenericPopup::UpdateAlpha(float alpha) {
  if (auto* group = popupCanvasGroup_.get()) group->SetAlpha(alpha);
}

void GenericPopup::EnablePopup() {
  if (buttonsAreEnabled_) return;
  buttonsAreEnabled_ = true;
  UserInputManager::onButtonClick.Add(this, &GenericPopup::PerformClickActionsPopup);
  UserInputManager::onBackButtonPressed.Add(this, &GenericPopup::PerformBackButtonAction);
  if (auto* group = canvasGroup_.get()) group->SetInteractable(true);
}

void GenericPopup::DisablePopup() {
  if (!buttonsAreEnabled_) return;
  buttonsAreEnabled_ = false;
  UserInputManager::onButtonClick.Remove(this, &GenericPopup::PerformClickActionsPopup);
  UserInputManager::onBackButtonPressed.Remove(this, &GenericPopup::PerformBackButtonAction);
  if (auto* group = canvasGroup_.get()) group->SetInteractable(false);
}

void GenericPopup::PerformClickActionsPopup(engine::GameObject*, int) { TapButtonSound(); }

void GenericPopup::TapButtonSound() { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); }
void GenericPopup::OpenPopupSound() { SoundLoader()->AddFxSound(SoundNames::PopupOpen, false); }

void GenericPopup::ClosePopupSound() {
  closeSoundHasPlay_ = true;
  SoundLoader()->AddFxSound(SoundNames::PopupClose, false);
}

void GenericPopup::ClosePopup(bool _enableInterface, std::function<void()> actionWhenPopupCLoses) {
  // An empty action leaves an earlier one in place, so a second close can't drop what the first
  // caller asked for. enableInterface_, by contrast, takes the latest value.
  if (actionWhenPopupCLoses) actionOnDestroy_ = std::move(actionWhenPopupCLoses);
  DisablePopup();
  enableInterface_ = _enableInterface;
  engine::Tween::ValueTo(gameObject(), kDimmedAlpha, 0, timeForTween, [this](float a) { UpdateAlpha(a); });
  if (!closeSoundHasPlay_) ClosePopupSound();
  engine::Animator* animator = GetComponent<engine::Animator>();
  // From here on, only the end of that state leads to DestroyPopup. Triggering a state the
  // animator lacks would leave the popup on screen with its input off.
  if (!animator || !animator->HasState("EndAnimation")) {
    DestroyPopup();
    return;
  }
  AnimatorManager::onDoneAnimation.Add(this, &GenericPopup::EndAnimationDone);
  animator->SetTrigger("EndAnimation");
}

void GenericPopup::EndAnimationDone(const engine::AnimatorStateInfo& state) {
  if (!state.IsName("EndAnimation") || state.animator != GetComponent<engine::Animator>()) return;
  AnimatorManager::onDoneAnimation.Remove(this, &GenericPopup::EndAnimationDone);
  DestroyPopup();
}

void GenericPopup::DestroyPopup() {
  if (destroying_) return;
  destroying_ = true;
  // The action may re-enter ClosePopup on this popup (a chained popup that failed to
  // load); enableInterface is read after it, on purpose.
  if (actionOnDestroy_) {
    // Moved out and cleared first, so a nested call can't run it twice. Say the popup closes with
    // false and the action calls ClosePopup(true, nullptr): enableInterface_ turns true, any
    // nested DestroyPopup stops at the destroying_ guard, and the outer call goes on to raise the
    // closed event.
    auto action = std::move(actionOnDestroy_);
    actionOnDestroy_ = nullptr;
    action();
  }
  engine::Destroy(gameObject());
  engine::Destroy(popupBg_.get());
  if (enableInterface_) AssetsLoaderManager::TriggerPopupWasClosedEvent(name());
}

void GenericPopup::PerformBackButtonAction() {
  // The base hook starts closing the popup, so a second press must not start another close.
  if (backButtonPressed_) return;
  backButtonPressed_ = true;
  BackButtonPresssed();
}

void GenericPopup::OnDestroy() {
  // The background is a sibling of the popup, not its child, so it needs its own destroy when the
  // popup is removed without passing through DestroyPopup.
  engine::Destroy(popupBg_.get());
  DisablePopup();
  AnimatorManager::onDoneAnimation.Remove(this, &GenericPopup::EndAnimationDone);
  AnimatorManager::onDoneAnimation.Remove(this, &GenericPopup::LoadingAnimationDone);
}
