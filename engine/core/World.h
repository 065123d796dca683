#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// Owner of everything alive: the loaded scenes, the registry of components the loop
// ticks, the routines and delayed calls, and the objects waiting to be destroyed.
class World {
 public:
  static World& Get();

  // Scenes. The first scene is the active one; "DontDestroyOnLoad" holds objects
  // that survive every scene load and is never active.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* activeScene() const;
  Scene* SceneByName(const std::string& name) const;
  Scene* persistentScene();
  Scene* CreateScene(const std::string& name);
  void UnloadScene(Scene* scene);

  // Lifecycle. While building a template, Awake is held back until the whole tree
  // and its references exist; ActivateTree then runs it.
  void HoldAwake() { ++awakeHolds_; }
  void ReleaseAwake() { --awakeHolds_; }
  bool awakeHeld() const { return awakeHolds_ > 0; }
  void ActivateTree(GameObject* root);
  void OnAttached(Component* component);
  void OnActivationChanged(Component* component, bool active);
  // A component was enabled or disabled.
  void EnabledChanged() { ++enableChanges_; }
  void StopRoutinesOf(const GameObject* object);

  // Destruction.
  void Destroy(Object* target, float delay);
  void DestroyImmediate(Object* target);

  // Routines and delayed calls.
  RoutineId StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component* owner);
  void AddInvoke(Component* owner, const std::string& name, std::function<void()> call, float delay,
                 float rate);
  void CancelInvokes(const Component* owner, const std::string* name);
  bool IsInvoking(const Component* owner, const std::string& name) const;

  // The frame, step by step (the game loop calls these in order).
  void RunStarts();
  void FixedUpdate();
  void Update();
  void RunRoutines();
  void LateUpdate();
  void EndOfFrame();
  void ApplicationQuit();
  void ApplicationPause(bool paused);

  // Runs at the end of the frame, after deferred destruction (scene loads use it).
  void AtEndOfFrame(std::function<void()> action) { endOfFrame_.push_back(std::move(action)); }
  // Destroys every scene and object, as at a fresh start. Tests use it.
  void Reset();

  template <class T> T* FindObjectOfType() const {
    for (Component* c : components_)
      if (auto* t = ComponentCast<T>(c); t && IsFindable(c)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = ComponentCast<T>(c); t && IsFindable(c)) out.push_back(t);
    return out;
  }

 private:
  struct RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    Routine routine;
    bool stopped = false;
  };
  struct InvokeEntry {
    Ref<Component> owner;
    std::string name;
    std::function<void()> call;
    double due;
    float rate;  // <= 0: runs once
  };
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };

  static bool IsFindable(const Component* c);
  // A Destroy that falls due this frame targets c or one of its objects.
  bool IsDueForDestroy(const Component* c) const;
  void StepRoutine(size_t index);
  static void Stop(RoutineEntry& entry);
  template <class Hook> void Tick(Hook hook);
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void DisableTree(GameObject* object);
  void DestroyHooks(GameObject* object);
  void RunDueDestroys();
  void Compact();

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Component*> components_;
  std::vector<Ref<Component>> pendingStarts_;
  // Components that could not start yet (inactive, disabled): looked at again only once
  // something changed which components are active, not every frame.
  std::vector<Ref<Component>> waitingStarts_;
  uint64_t waitingCheckedAt_ = 0, enableChanges_ = 0;
  std::vector<RoutineEntry> routines_;
  std::vector<InvokeEntry> invokes_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Scene>> graveyardScenes_;
  std::vector<std::function<void()>> endOfFrame_;
  RoutineId nextRoutineId_ = 1;
  int awakeHolds_ = 0;
  bool componentsDirty_ = false;
};

// Destroys an object or component at the end of the frame (or after delay seconds).
void Destroy(Object* target, float delay = 0);
// Destroys at once: hooks run now and every handle reads empty on return.
void DestroyImmediate(Object* target);
// Keeps a root object (or the root of the given object) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T> T* FindObjectOfType() { return World::Get().FindObjectOfType<T>(); }
template <class T> std::vector<T*> FindObjectsOfType() { return World::Get().FindObjectsOfType<T>(); }

}  // namespace engine
