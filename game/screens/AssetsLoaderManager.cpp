/*
 * Replaces the current interface, scene or popup, one screen change at a time. A change runs as a
 * chain of one-shot event handlers: the loading animation covers the screen, the old screens are
 * destroyed, the new interface or scene is brought in, and the middle event is raised. The chain
 * then waits for ContinueInterfaceTransition, which uncovers the screen, plays the show animation
 * if there is one, and raises the loaded event. A running flag refuses further changes until that
 * end or a failed build. Popups bypass the flag and keep a list of names to return to.
 */
#include "game/screens/AssetsLoaderManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/AnimatorManager.h"
#include "game/screens/GenericInterfaceController.h"
#include "game/screens/GenericPopup.h"
#include "game/screens/LoadingAnimationManager.h"

REGISTER_COMPONENT(AssetsLoaderManager);

namespace {

// New popups and interfaces are built this far above their layer, out of view, until they are
// moved into place.
const engine::Vector3 kPopupParking{0, 5000, 0};
const engine::Vector3 kInterfaceParking{0, 10000, 0};

void SetInteractable(engine::GameObject* object, bool interactable) {
  if (auto* group = object->GetComponent<engine::ui::CanvasGroup>()) group->SetInteractable(interactable);
}

// Searches by name only while the cached reference is empty. A failed search stores nothing, so
// the next call tries again, and the caller gets null meanwhile.
engine::Transform* FindLayer(engine::Ref<engine::Transform>& cached, const char* name) {
  if (!cached)
    if (engine::GameObject* layer = engine::GameObject::Find(name)) cached = layer->transform();
  return cached.get();
}

}  // namespace

engine::Transform* AssetsLoaderManager::InterfaceCanvas() { return FindLayer(interfaceCanvas, "InterfaceCanvas"); }
engine::Transform* AssetsLoaderManager::PopupCanvas() { return FindLayer(popupCanvas, "PopupCanvas"); }

LoadingAnimationManager* AssetsLoaderManager::LoadingAnimation() {
  // Added to this object on first use when none is set.
  if (!loadingAnimation) loadingAnimation = gameObject()->AddComponent<LoadingAnimationManager>();
  return loadingAnimation.get();
}

// ---- events ------------------------------------------------------------------------------

void AssetsLoaderManager::TriggerMiddleTransitionReachedEvent() {
  if (onMiddleTransitionReached.HasHandlers()) onMiddleTransitionReached.Invoke();
}

void AssetsLoaderManager::TriggerInterfaceWasLoadedEvent() {
  // Cleared before the event goes out, so a listener may start the next load from inside its
  // handler.
  transitionRunning_ = false;
  if (onInterfaceWasLoaded.HasHandlers()) onInterfaceWasLoaded.Invoke();
}

void AssetsLoaderManager::TriggerPopupWasClosedEvent(const std::string& name) {
  // The popup and the return list are forgotten before the event, so listeners already see no
  // popup open. This drops the reference only; it does not destroy the object.
  currentPopup.reset();
  previosPopup.clear();
  onPopupWasClosed.Invoke(name);
}

void AssetsLoaderManager::TriggerPopupWasOpenedEvent(const std::string& name) { onPopupWasOpened.Invoke(name); }

void AssetsLoaderManager::RemoveParentPopup(const std::string& name) {
  // A name that isn't in the list is ignored.
  auto it = std::find(previosPopup.begin(), previosPopup.end(), name);
  if (it != previosPopup.end()) previosPopup.erase(it);
}

// ---- interfaces and scenes -------------------------------------------------------------

GenericInterfaceController* AssetsLoaderManager::CurrentScreen() const {
  engine::GameObject* current = currentInterface.get();
  // Null both when no interface is up and when the interface has no controller, so callers must
  // check.
  return current ? current->GetComponent<GenericInterfaceController>() : nullptr;
}

// True means the caller owns the transition and must start the loading animation. An empty
// interface name skips the template check.
bool AssetsLoaderManager::BeginTransition(const std::string& what, const std::string& interfaceName) {
  // A double tap or a second button must not start a second transition: it would
  // leave two interfaces, or none, behind.
  if (transitionRunning_) {
    engine::Log::Warning("Ignored loading " + what + ": a screen change is already running.");
    return false;
  }
  // Checked before anything changes, so an interface that can't be built leaves the
  // player on the screen they have rather than on an empty one.
  if (!interfaceName.empty() && !engine::Resources::LoadTemplate("Interfaces/" + interfaceName)) {
    engine::Log::Error("Interface '" + interfaceName + "' can't be loaded; staying on the current screen.");
    KeepCurrentInterface();
    return false;
  }
  transitionRunning_ = true;
  if (GenericInterfaceController* screen = CurrentScreen()) screen->DisableButtons();
  return true;
}

void AssetsLoaderManager::KeepCurrentInterface() {
  // The requesting screen may have switched its buttons off already.
  GenericInterfaceController* screen = CurrentScreen();
  // An open popup keeps the buttons beneath it off.
  if (screen && !screen->popUpIsActive()) screen->EnableButtons();
}

void AssetsLoaderManager::Load(const std::string& whatToLoad, LoadingType type,
                               InterfaceLoadingType interfaceLoadingType, bool photon) {
  usePhoton = photon;
  // Popups are loaded by the overload that takes a parent; here the request ends without touching
  // the transition.
  if (type == LoadingType::Popup) return;
  if (!BeginTransition(whatToLoad, type == LoadingType::Interface ? whatToLoad : std::string())) return;
  if (type == LoadingType::Scene) {
    sceneToLoad = whatToLoad;
    loadInterfaceInNewScene = false;
    // Subscribed before the animation starts, so the handler is in place however soon the cover is
    // complete.
    LoadingAnimationManager::onPositiveTransitionDone.Add(this, &AssetsLoaderManager::BeginLoadingLevelProcess);
    LoadingAnimation()->StartInterfaceTransition(nullptr, interfaceLoadingType, "LoadingPrefab");
    return;
  }
  interfaceToLoad = whatToLoad;
  LoadingAnimationManager::onPositiveTransitionDone.Add(this, &AssetsLoaderManager::BeginLoadingInterfaceProcess);
  LoadingAnimation()->StartInterfaceTransition(currentInterface.get(), interfaceLoadingType, "LoadingPrefab");
}

void AssetsLoaderManager::Load(const std::string& sceneName, const std::string& interfaceName,
                InterfaceLoadingType interfaceLoadingType, bool photon) {
  usePhoton = photon;
  // The scene is what was asked for; it loads even if its interface then fails.
  if (!BeginTransition(sceneName + " / " + interfaceName, std::string())) return;
  sceneToLoad = sceneName;
  interfaceToLoad = interfaceName;
  // Tells OnLevelFinishedLoading to build the interface once the scene is in.
  loadInterfaceInNewScene = true;
  LoadingAnimationManager::onPositiveTransitionDone.Add(this, &AssetsLoaderManager::BeginLoadingLevelProcess);
  LoadingAnimation()->StartInterfaceTransition(nullptr, interfaceLoadingType, "LoadingPrefab");
}

// Runs only once the loading animation has covered the screen. From here until the next interface
// is built, CurrentScreen returns null.
void AssetsLoaderManager::DestroyScreens() {
  engine::Destroy(currentInterface.get());
  engine::Destroy(currentPopup.get());
  currentInterface.reset();
  currentPopup.reset();
  previosPopup.clear();
}

void AssetsLoaderManager::BeginLoadingInterfaceProcess() {
  // Each step unsubscribes itself first; left in place, it would run again at the next transition
  // and destroy that one's screens.
  LoadingAnimationManager::onPositiveTransitionDone.Remove(this, &AssetsLoaderManager::BeginLoadingInterfaceProcess);
  DestroyScreens();
  InstantiateInterface();
}

void AssetsLoaderManager::InstantiateInterface() {
  auto screen = engine::Resources::LoadTemplate("Interfaces/" + interfaceToLoad);
  engine::Transform* layer = InterfaceCanvas();
  engine::GameObject* created = screen ? engine::Instantiate(*screen, layer) : nullptr;
  if (!created) {
    engine::Log::Error("Interface '" + interfaceToLoad + "' couldn't be built.");
    // LoadingInterfaceComplete isn't subscribed on this path, so the flag is cleared here;
    // otherwise later loads would be refused. The animation still has to go on, to uncover the
    // screen.
    transitionRunning_ = false;
    LoadingAnimation()->ContinueInterfaceTransition();
    return;
  }
  created->transform()->SetLocalPosition(kInterfaceParking);
  created->transform()->SetLocalRotation(engine::Identity());
  created->SetName(interfaceToLoad);
  created->transform()->SetAsFirstSibling();
  SetInteractable(created, false);
  currentInterface = created;
  // The new screen stays parked and the loading animation waits until ContinueInterfaceTransition
  // is called.
  TriggerMiddleTransitionReachedEvent();
}

// Second half of a transition, to be called once the new screen is ready to be seen. Completion
// goes through LoadingInterfaceComplete, which ends the transition.
void AssetsLoaderManager::ContinueInterfaceTransition() {
  LoadingAnimationManager::onNegativeTransitionDone.Add(this, &AssetsLoaderManager::LoadingInterfaceComplete);
  LoadingAnimation()->ContinueInterfaceTransition();
}

void AssetsLoaderManager::LoadingInterfaceComplete() {
  LoadingAnimationManager::onNegativeTransitionDone.Remove(this, &AssetsLoaderManager::LoadingInterfaceComplete);
  engine::GameObject* screen = currentInterface.get();
  engine::Animator* animator = screen ? screen->GetComponent<engine::Animator>() : nullptr;
  // Also taken when there is no interface at all, as after a bare scene load: nothing to animate,
  // so the transition ends at once.
  if (!animator || !animator->HasState("ShowInterfaceAnimation")) {
    if (screen) screen->transform()->SetLocalPosition({0, 0, 0});
    TriggerLoadingComplete();
    return;
  }
  // Skips the show animation for one load only; the flag resets itself.
  if (stopAnimation) {
    stopAnimation = false;
    screen->transform()->SetLocalPosition({0, 0, 0});
    TriggerLoadingComplete();
    return;
  }
  // Out of its parking place before it shows: a show animation that only fades (the
  // driving interface's) would otherwise play far off screen.
  screen->transform()->SetLocalPosition({0, 0, 0});
  AnimatorManager::onDoneAnimation.Add(this, &AssetsLoaderManager::InterfaceAnimationComplete);
  animator->SetTrigger("Show");
}

void AssetsLoaderManager::InterfaceAnimationComplete(const engine::AnimatorStateInfo& state) {
  // The event reports state ends from every animator, so other states are passed over and the
  // subscription stays until the show animation ends.
  if (!state.IsName("ShowInterfaceAnimation")) return;
  AnimatorManager::onDoneAnimation.Remove(this, &AssetsLoaderManager::InterfaceAnimationComplete);
  TriggerLoadingComplete();
}

void AssetsLoaderManager::TriggerLoadingComplete() { TriggerInterfaceWasLoadedEvent(); }

void AssetsLoaderManager::BeginLoadingLevelProcess() {
  LoadingAnimationManager::onPositiveTransitionDone.Remove(this, &AssetsLoaderManager::BeginLoadingLevelProcess);
  DestroyScreens();
  // This and the sceneLoaded subscription must come before LoadScene, so both are in place when
  // the scene changes.
  LoadingAnimation()->KeepThroughSceneChange();
  engine::SceneManager::sceneLoaded.Add(this, &AssetsLoaderManager::OnLevelFinishedLoading);
  engine::SceneManager::LoadScene(sceneToLoad);
}

void AssetsLoaderManager::OnLevelFinishedLoading(engine::Scene*, engine::LoadSceneMode) {
  engine::SceneManager::sceneLoaded.Remove(this, &AssetsLoaderManager::OnLevelFinishedLoading);
  // With an interface pending, the chain continues by building it. Without one, a listener of the
  // middle event takes over and must call ContinueInterfaceTransition itself.
  if (loadInterfaceInNewScene)
    ContinueLevelTransition();
  else if (onMiddleTransitionReached.HasHandlers())
    TriggerMiddleTransitionReachedEvent();
  else
    // No interface in the new scene carries the transition on; end it here, or every
    // later request would be ignored.
    ContinueInterfaceTransition();
}

void AssetsLoaderManager::ContinueLevelTransition() {
  // Reset so that a later scene load doesn't build this interface again.
  loadInterfaceInNewScene = false;
  InstantiateInterface();
}

// ---- popups --------------------------------------------------------------------------------

engine::GameObject* AssetsLoaderManager::PlacePopup(const std::string& name) {
  // Tested first so that an unknown name yields a plain null; each caller decides how to report
  // it.
  if (!engine::Resources::HasTemplate("Popups/" + name)) return nullptr;
  auto popup = engine::Resources::LoadTemplate("Popups/" + name);
  engine::GameObject* created = popup ? engine::Instantiate(*popup, PopupCanvas()) : nullptr;
  if (!created) return nullptr;
  created->SetName(name);
  // Placed parked, with its animator off and input blocked. The popup it replaces as the current
  // one is not destroyed here.
  if (auto* animator = created->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  created->transform()->SetLocalPosition(kPopupParking);
  created->transform()->SetLocalRotation(engine::Identity());
  SetInteractable(created, false);
  currentPopup = created;
  return created;
}

// With a parent, the popup is placed at once and tied to that screen. Without one, it is placed
// directly if nothing is open; otherwise the open popup closes first and LoadPopup follows from
// its callback.
void AssetsLoaderManager::Load(const std::string& popupName, GenericInterfaceController* parent) {
  if (parent) {
    if (engine::GameObject* placed = PlacePopup(popupName)) {
      if (auto* popup = placed->GetComponent<GenericPopup>()) popup->SetParent(parent);
      parent->PopupIsActive(placed->GetComponent<GenericPopup>());
    } else {
      engine::Log::Error("Popup '" + popupName + "' doesn't exist.");
    }
  } else if (!currentPopup) {
    if (!PlacePopup(popupName)) engine::Log::Error("Popup '" + popupName + "' doesn't exist.");
  } else {
    std::string target = popupName;
    engine::GameObject* open = currentPopup.get();
    // "ParentPopup" means one step back. With A open, loading B puts A in the list; "ParentPopup"
    // then takes A out again and makes it the target. With an empty list the name stays as it is,
    // and LoadPopup handles it.
    if (popupName == "ParentPopup") {
      if (!previosPopup.empty()) {
        target = previosPopup.back();
        RemoveParentPopup(target);
      }
    } else if (std::find(previosPopup.begin(), previosPopup.end(), open->name()) == previosPopup.end()) {
      previosPopup.push_back(open->name());
    }
    // The callback may run after this function has returned, so it holds a Ref and its own copy of
    // the name, and resolves the object only then. LoadPopup accepts null.
    engine::Ref<engine::GameObject> closing(open);
    if (auto* popup = open->GetComponent<GenericPopup>())
      popup->ClosePopup(false, [this, target, closing] { LoadPopup(target, closing.get()); });
  }
  TriggerPopupWasOpenedEvent(currentPopup ? currentPopup->name() : std::string());
}

void AssetsLoaderManager::LoadPopup(const std::string& popupName, engine::GameObject* prevPopup) {
  GenericPopup* previous = prevPopup ? prevPopup->GetComponent<GenericPopup>() : nullptr;
  engine::GameObject* placed = PlacePopup(popupName);
  if (!placed) {
    // Reached when stepping back with nothing left in the list: the previous popup is closed with
    // true instead of false, and no follow-up.
    engine::Log::Info(popupName + " is not a parent popup -> Close Popup and eneble interface");
    if (previous) previous->ClosePopup(true, nullptr);
    return;
  }
  // The parent is handed from popup to popup, so the whole chain stays tied to the screen that
  // opened the first.
  if (auto* popup = placed->GetComponent<GenericPopup>(); popup && previous) popup->SetParent(previous->parent());
}

void AssetsLoaderManager::OnDestroy() {
  // The screen state is shared by every loader; one that is gone leaves no transition
  // running, no chain and no pending request behind for the next run.
  transitionRunning_ = false;
  previosPopup.clear();
  stopAnimation = false;
  // These events are shared and outlive this object; a handler left behind would be called on a
  // destroyed loader.
  LoadingAnimationManager::onPositiveTransitionDone.RemoveAll(this);
  LoadingAnimationManager::onNegativeTransitionDone.RemoveAll(this);
  AnimatorManager::onDoneAnimation.RemoveAll(this);
  engine::SceneManager::sceneLoaded.RemoveAll(this);
}
