#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Singleton.h"
#include "game/screens/LoadingType.h"

class GenericInterfaceController;
class LoadingAnimationManager;

// Loads scenes, interfaces and popups by name and runs the transitions between them.
// Exactly one interface is current; popups chain, and "ParentPopup" goes back one step.
class AssetsLoaderManager : public Singleton<AssetsLoaderManager> {
 public:
  static inline engine::Event<> onMiddleTransitionReached;
  static inline engine::Event<> onInterfaceWasLoaded;
  static inline engine::Event<const std::string&> onPopupWasClosed;
  static inline engine::Event<const std::string&> onPopupWasOpened;

  // The popups that led to the current one, oldest first.
  static inline std::vector<std::string> previosPopup;
  static inline engine::Ref<engine::GameObject> currentPopup;
  // Skip the next interface's show animation once.
  static inline bool stopAnimation = false;

  void Load(const std::string& whatToLoad, LoadingType type, InterfaceLoadingType interfaceLoadingType,
            bool usePhoton);
  void Load(const std::string& sceneName, const std::string& interfaceName, InterfaceLoadingType interfaceLoadingType,
            bool usePhoton);
  void Load(const std::string& popupName, GenericInterfaceController* parent);
  void LoadPopup(const std::string& popupName, engine::GameObject* prevPopup);

  engine::GameObject* CurrentPopUp() const { return currentPopup.get(); }
  engine::GameObject* GetCurrentInterface() const { return currentInterface.get(); }
  void SetCurrentInterface(engine::GameObject* newInterface) { currentInterface = newInterface; }
  static void RemoveParentPopup(const std::string& name);
  engine::Transform* InterfaceCanvas();
  engine::Transform* PopupCanvas();
  LoadingAnimationManager* LoadingAnimation();
  // True from a scene or interface request until the new interface is usable; further
  // requests meanwhile are ignored.
  bool transitionRunning() const { return transitionRunning_; }

  static void TriggerMiddleTransitionReachedEvent();
  static void TriggerInterfaceWasLoadedEvent();
  static void TriggerPopupWasClosedEvent(const std::string& name);
  static void TriggerPopupWasOpenedEvent(const std::string& name);

  // Transition steps, run through the transition events.
  void BeginLoadingInterfaceProcess();
  void ContinueInterfaceTransition();
  void LoadingInterfaceComplete();
  void InterfaceAnimationComplete(const engine::AnimatorStateInfo& state);
  void TriggerLoadingComplete();
  void BeginLoadingLevelProcess();
  void OnLevelFinishedLoading(engine::Scene* scene, engine::LoadSceneMode mode);
  void ContinueLevelTransition();

  void OnDestroy() override;

  std::string sceneToLoad;
  std::string interfaceToLoad;

 private:
  // Whether a scene or interface request may start; an interface change names the
  // interface it opens, which must be loadable.
  bool BeginTransition(const std::string& what, const std::string& interfaceName);
  GenericInterfaceController* CurrentScreen() const;
  void InstantiateInterface();
  // A change that can't happen leaves the player on the screen they have, usable.
  void KeepCurrentInterface();
  engine::GameObject* PlacePopup(const std::string& name);
  void DestroyScreens();

  engine::Ref<engine::Transform> interfaceCanvas;
  engine::Ref<engine::Transform> popupCanvas;
  engine::Ref<LoadingAnimationManager> loadingAnimation;
  engine::Ref<engine::GameObject> currentInterface;
  bool loadInterfaceInNewScene = false;
  bool usePhoton = false;
  static inline bool transitionRunning_ = false;
};
