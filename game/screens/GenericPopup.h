/*
 * Splits a popup's life into virtual steps that subclasses may replace and a fixed core,
 * DestroyPopup, EndAnimationDone and PerformBackButtonAction, that they can't. The state flags are
 * private, so an override of EnablePopup, DisablePopup or ClosePopup has to call the base to keep
 * them right.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/anim/AnimatorStateInfo.h"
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
// Inside GenericPopup the method of the same name hides this class, hence the leading :: on its
// return type.
class SettingsManager;
class GenericInterfaceController;

// Base of every popup: opens with its start animation over a dimmed background,
// enables its buttons, and closes with its end animation; the back key closes it.
class GenericPopup : public engine::Component {
 public:
  // Length of each background fade; the popup's own animations keep their own timing.
  float timeForTween = 0.5f;

  void Start() override;
  void OnDestroy() override;

  virtual void LoadingAnimationDone(const engine::AnimatorStateInfo& state);
  virtual void UpdateAlpha(float alpha);
  virtual void EnablePopup();
  virtual void DisablePopup();
  virtual void PerformClickActionsPopup(engine::GameObject* button, int id);
  // The flag decides whether the closed event is raised; the action, which may be null, runs just
  // before the popup is destroyed.
  virtual void ClosePopup(bool _enableInterface, std::function<void()> actionWhenPopupCLoses);
  virtual void OpenPopupSound();
  virtual void ClosePopupSound();
  virtual void TapButtonSound();
  virtual void BackButtonPresssed() { ClosePopup(true, nullptr); }
  void PerformBackButtonAction();
  void EndAnimationDone(const engine::AnimatorStateInfo& state);
  void DestroyPopup();

  void SetParent(GenericInterfaceController* p);
  GenericInterfaceController* parent() const { return parent_.get(); }
  bool buttonsAreEnabled() const { return buttonsAreEnabled_; }

  AssetsLoaderManager* AssetsLoader();
  SoundLoaderManager* SoundLoader();
  GameStatusTracker* GameStatus();
  ::SettingsManager* SettingsManager();

 private:
  bool backButtonPressed_ = false;
  bool buttonsAreEnabled_ = false;
  // The popup's own group, used to switch its input.
  engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
  // The background's group, despite the name; only its alpha is changed.
  engine::Ref<engine::ui::CanvasGroup> popupCanvasGroup_;
  std::function<void()> actionOnDestroy_;
  engine::Ref<engine::GameObject> popupBg_;
  bool enableInterface_ = false;
  engine::Ref<GenericInterfaceController> parent_;
  bool closeSoundHasPlay_ = false;
  bool destroying_ = false;
};
