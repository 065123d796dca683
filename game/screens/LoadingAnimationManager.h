#pragma once
#include <string>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/screens/LoadingType.h"

namespace engine {
class GameObject;
class Animator;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

// Covers a screen change, with a loading screen that fades in and out or with the
// outgoing interface's hide animation, and says when the screen is covered (positive)
// and uncovered again (negative).
class LoadingAnimationManager : public engine::Component {
 public:
  static inline engine::Event<> onPositiveTransitionDone;
  static inline engine::Event<> onNegativeTransitionDone;

  float timeForTween = 0.2f;
  engine::Vector3 topPosition{0, 0, 0};

  void StartInterfaceTransition(engine::GameObject* interfaceToDestroy, InterfaceLoadingType direction,
                                const std::string& loadingPrefabName);
  void ContinueInterfaceTransition();
  void LoadPrefab(const std::string& graphicForLoad);
  void UpdateAlpha(float alpha);
  void ContinueAnimation(const engine::AnimatorStateInfo& state);
  void GetFinalPositionTween();
  void UpdateNegativeAlpha(float alpha);
  void MakeNegativeTransition();
  void MakePositiveTransition() { TriggerPositiveTransitionDoneEvent(); }
  // Takes the loading screen out of the scene that is about to go, so it still covers
  // the new one until it has faded out; it is a layer of its own meanwhile.
  void KeepThroughSceneChange();

  static void TriggerPositiveTransitionDoneEvent();
  static void TriggerNegativeTransitionDoneEvent();

  engine::GameObject* loadingScreen() const { return loadingPrefab.get(); }
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> loadingPrefab;
  engine::Ref<engine::Animator> interfaceAnimator;
  bool useAnimation = false;
  std::string graphicForLoad;
  engine::Ref<engine::ui::CanvasGroup> popupCanvasGroup;
};
