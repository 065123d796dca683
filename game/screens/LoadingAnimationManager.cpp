/*
 * Runs a screen change in two halves and reports each through a static event.
 * StartInterfaceTransition covers the screen, by a loading screen or by the old interface's hide
 * animation, and the positive event follows. Nothing more happens until
 * ContinueInterfaceTransition is called, which uncovers the screen and leads to the negative
 * event. useAnimation carries the chosen route from the first half to the second.
 */
#include "game/screens/LoadingAnimationManager.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/screens/AnimatorManager.h"

REGISTER_COMPONENT(LoadingAnimationManager);

void LoadingAnimationManager::TriggerPositiveTransitionDoneEvent() {
  if (onPositiveTransitionDone.HasHandlers()) onPositiveTransitionDone.Invoke();
}

void LoadingAnimationManager::TriggerNegativeTransitionDoneEvent() {
  if (onNegativeTransitionDone.HasHandlers()) onNegativeTransitionDone.Invoke();
}

void LoadingAnimationManager::StartInterfaceTransition(engine::GameObject* interfaceToDestroy,
                                                       InterfaceLoadingType direction,
                                                       const std::string& loadingPrefabName) {
  if (direction == InterfaceLoadingType::UseLoadingScreen) {
    graphicForLoad = loadingPrefabName;
    LoadPrefab(loadingPrefabName);
    return;
  }
  useAnimation = true;
  engine::Animator* animator = interfaceToDestroy ? interfaceToDestroy->GetComponent<engine::Animator>() : nullptr;
  // With nothing to animate, the positive event is raised inside this very call, so listeners must
  // be subscribed before the transition is started.
  if (!animator || !animator->HasState("HideInterfaceAnimation")) {
    MakePositiveTransition();
    return;
  }
  interfaceAnimator = animator;
  AnimatorManager::onDoneAnimation.Add(this, &LoadingAnimationManager::ContinueAnimation);
  animator->SetTrigger("Hide");
}

void LoadingAnimationManager::ContinueAnimation(const engine::AnimatorStateInfo& state) {
  if (!state.IsName("HideInterfaceAnimation")) return;
  TriggerPositiveTransitionDoneEvent();
  AnimatorManager::onDoneAnimation.Remove(this, &LoadingAnimationManager::ContinueAnimation);
}

// A missing template doesn't stop the change: the tween still runs, so the positive event comes
// after timeForTween with no new loading screen shown.
void LoadingAnimationManager::LoadPrefab(const std::string& name) {
  engine::GameObject* layer = engine::GameObject::Find("PopupCanvas");
  auto screen = engine::Resources::LoadTemplate("Loading/" + name);
  engine::GameObject* created = screen ? engine::Instantiate(*screen, layer ? layer->transform() : nullptr) : nullptr;
  loadingPrefab = created;
  if (created) {
    // Above every popup of the layer.
    created->transform()->SetAsLastSibling();
    created->transform()->SetLocalPosition(topPosition);
    popupCanvasGroup = created->GetComponent<engine::ui::CanvasGroup>();
    if (popupCanvasGroup) popupCanvasGroup->SetAlpha(0);
  }
  // The fade belongs to the persistent game manager, so a scene change can't cut it.
  engine::Tween::ValueTo(GameManager::Instance()->gameObject(), 0, 1, timeForTween,
                         [this](float a) { UpdateAlpha(a); });
}

void LoadingAnimationManager::KeepThroughSceneChange() {
  engine::GameObject* screen = loadingPrefab.get();
  if (!screen) return;
  // Detached first, because as a child of the popup layer it would go when that layer goes.
  screen->transform()->SetParent(nullptr, false);
  engine::DontDestroyOnLoad(screen);
}

void LoadingAnimationManager::UpdateAlpha(float alpha) {
  if (auto* group = popupCanvasGroup.get()) group->SetAlpha(alpha);
  // The exact comparison relies on the tween ending on 1 itself. A step such as 0.5 only sets the
  // opacity, and the event is raised even when there is no group to fade.
  if (alpha == 1) TriggerPositiveTransitionDoneEvent();
}

void LoadingAnimationManager::ContinueInterfaceTransition() {
  if (useAnimation)
    MakeNegativeTransition();
  else
    GetFinalPositionTween();
}

void LoadingAnimationManager::GetFinalPositionTween() {
  engine::Tween::ValueTo(GameManager::Instance()->gameObject(), 1, 0, timeForTween,
                         [this](float a) { UpdateNegativeAlpha(a); });
}

void LoadingAnimationManager::UpdateNegativeAlpha(float alpha) {
  if (auto* group = popupCanvasGroup.get()) group->SetAlpha(alpha);
  // The fade out runs from 1 to 0, so here 0 is the final step that ends the transition.
  if (alpha == 0) MakeNegativeTransition();
}

void LoadingAnimationManager::MakeNegativeTransition() {
  // The loading-screen route never clears this flag itself. Left true, it would make the next
  // loading screen vanish without its fade out.
  useAnimation = false;
  // Raised before the destroy, so handlers can still reach the screen through loadingScreen().
  TriggerNegativeTransitionDoneEvent();
  engine::Destroy(loadingPrefab.get());
  loadingPrefab.reset();
}

// ContinueAnimation is still registered if this object goes before the hide animation has ended.
void LoadingAnimationManager::OnDestroy() { AnimatorManager::onDoneAnimation.RemoveAll(this); }
