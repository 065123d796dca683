/*
 * Runs the life of components from attachment to release. A new component enters the tick registry
 * and the start queue, is awoken and enabled once its object is active, gets Start from RunStarts,
 * and from then on receives the per-frame hooks. Destruction runs the hooks, marks the target dead
 * and moves it to a graveyard, which EndOfFrame empties last. Hooks can call back into nearly
 * everything here, so loops work on copies, on indices with a fixed count, or on lists swapped out
 * beforehand.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The name alone marks the persistent scene, so a scene made through CreateScene with this name
// would be taken for it.
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

// Hooks may add or destroy components and children while the destroy walks the tree,
// so it walks copies; anything destroyed meanwhile stays in memory until frame end.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<T*> copy;
  for (auto& item : list) copy.push_back(item.get());
  return copy;
}

}  // namespace

World& World::Get() {
  static World world;
  return world;
}

// ---- scenes ---------------------------------------------------------------------

Scene* World::activeScene() const {
  for (const auto& scene : scenes_)
    if (scene->name() != kPersistentSceneName) return scene.get();
  return nullptr;
}

Scene* World::SceneByName(const std::string& name) const {
  for (const auto& scene : scenes_)
    if (scene->name() == name) return scene.get();
  return nullptr;
}

// Created on first use and found by name afterwards.
Scene* World::persistentScene() {
  if (Scene* s = SceneByName(kPersistentSceneName)) return s;
  scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName));
  return scenes_.back().get();
}

Scene* World::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name));
  return scenes_.back().get();
}

// Each destroyed root leaves roots_, which is what ends the loop. Taking them from the back avoids
// shifting the rest.
void World::UnloadScene(Scene* scene) {
  while (!scene->roots_.empty()) DestroyImmediate(scene->roots_.back().get());
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (it != scenes_.end()) {
    // The scene outlives this call, so code still running inside one of its objects can finish the
    // frame.
    graveyardScenes_.push_back(std::move(*it));
    scenes_.erase(it);
  }
}

// ---- lifecycle --------------------------------------------------------------------

void World::OnAttached(Component* component) {
  components_.push_back(component);
  // Queued even while inactive or held back; RunStarts sorts out which components are ready.
  pendingStarts_.emplace_back(component);
  if (!awakeHeld() && component->gameObject()->activeInHierarchy()) OnActivationChanged(component, true);
}

// Brings a component's hooks in line with its object's state. awoken_ lets Awake run once, and
// onEnableCalled_ pairs each OnDisable with an earlier OnEnable, so repeated calls with the same
// state do nothing.
void World::OnActivationChanged(Component* c, bool active) {
  if (!c->IsAlive()) return;
  if (active) {
    // A hook earlier in the same activation may have deactivated the object again.
    if (!c->gameObject()->activeInHierarchy()) return;
    if (!c->awoken_) {
      c->awoken_ = true;
      // Tells RunStarts to look at its waiting list again, since a component can't start before it
      // is awoken.
      ++enableChanges_;
      c->Awake();
      // Awake may have destroyed its own component or switched the object off, so both are checked
      // again before OnEnable.
      if (!c->IsAlive()) return;
    }
    if (c->enabled_ && !c->onEnableCalled_ && c->gameObject()->activeInHierarchy()) {
      c->onEnableCalled_ = true;
      c->OnEnable();
    }
  } else if (c->onEnableCalled_) {
    // Cleared before the hook, so a nested deactivation can't call OnDisable twice.
    c->onEnableCalled_ = false;
    c->OnDisable();
  }
}

void World::ActivateTree(GameObject* root) {
  // The whole order is fixed before the first hook runs: an object's components, then its
  // children, depth first. Refs are used because an Awake may destroy components later in the
  // list.
  std::vector<Ref<Component>> order;
  std::function<void(GameObject*)> collect = [&](GameObject* o) {
    // An object switched off by itself hides its whole subtree, so nothing below it is awoken now.
    if (!o->activeSelf()) return;
    for (auto& c : o->components_) order.emplace_back(c.get());
    for (auto& child : o->children_) collect(child.get());
  };
  if (root->activeInHierarchy()) collect(root);
  for (auto& ref : order)
    if (Component* c = ref.get()) OnActivationChanged(c, true);
}

void World::StopRoutinesOf(const GameObject* object) {
  for (auto& r : routines_)
    if (Component* owner = r.owner.get(); owner && owner->gameObject() == object) Stop(r);
}

bool World::IsFindable(const Component* c) {
  return c->IsAlive() && c->gameObject()->activeInHierarchy();
}

// ---- destruction -------------------------------------------------------------------

void World::Destroy(Object* target, float delay) {
  if (!IsAlive(target)) return;
  // Due times use scaled time: a delay of 2 lasts 4 real seconds at time scale 0.5 and does not
  // run down at 0. A negative delay counts as 0.
  pendingDestroys_.push_back({Ref<Object>(target), Time::time() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* target) {
  if (!IsAlive(target)) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    DestroyObjectNow(object);
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    if (dynamic_cast<Transform*>(component)) {
      Log::Error("Destroying the transform component is not permitted; destroy the GameObject instead.");
      return;
    }
    DestroyComponentNow(component);
  }
}

// Children are copied only after this object's own hooks have run, so a child added by an
// OnDisable is still visited.
void World::DisableTree(GameObject* object) {
  for (Component* c : Snapshot(object->components_))
    if (c->IsAlive() && c->onEnableCalled_) OnActivationChanged(c, false);
  for (GameObject* child : Snapshot(object->children_)) DisableTree(child);
}

void World::DestroyHooks(GameObject* object) {
  for (Component* c : Snapshot(object->components_)) {
    if (!c->IsAlive() || c->destroying_) continue;
    // Set before the hook, so an OnDestroy that destroys its own component again returns at once.
    c->destroying_ = true;
    // A component that was never awoken gets no OnDestroy either.
    if (c->awoken_) c->OnDestroy();
  }
  for (GameObject* child : Snapshot(object->children_)) DestroyHooks(child);
}

// Works in passes over the whole tree: mark, disable, OnDestroy, then mark dead. Hooks therefore
// still find the rest of the tree alive, apart from what other hooks destroyed one by one.
void World::DestroyObjectNow(GameObject* object) {
  if (object->destroying_) return;
  std::function<void(GameObject*)> mark = [&](GameObject* o) {
    o->destroying_ = true;
    for (auto& child : o->children_) mark(child.get());
  };
  // Marking descendants too makes a hook's DestroyImmediate on one of them a no-op, as this call
  // already covers it.
  mark(object);
  DisableTree(object);
  DestroyHooks(object);
  std::function<void(GameObject*)> kill = [&](GameObject* o) {
    for (auto& c : o->components_) c->MarkDead();
    for (auto& child : o->children_) kill(child.get());
    o->MarkDead();
  };
  kill(object);
  GameObject::HierarchyChanged();
  componentsDirty_ = true;
  // Detach from the hierarchy; the memory is released at the end of the frame so a
  // caller still inside one of the object's hooks stays valid.
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object->parent_) {
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == object; });
    owned = std::move(*it);
    siblings.erase(it);
  } else if (object->scene_) {
    owned = object->scene_->ReleaseRoot(object);
  }
  if (owned) graveyard_.push_back(std::move(owned));
}

void World::DestroyComponentNow(Component* component) {
  if (component->destroying_) return;
  component->destroying_ = true;
  if (component->onEnableCalled_) OnActivationChanged(component, false);
  if (component->awoken_) component->OnDestroy();
  component->MarkDead();
  componentsDirty_ = true;
  GameObject* owner = component->gameObject();
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
  if (it != list.end()) {
    // Kept in the graveyard because the call may come from one of the component's own hooks.
    graveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

void World::RunDueDestroys() {
  // Destroy hooks may queue more destruction; keep going until nothing is due.
  for (int guard = 0; guard < 64; ++guard) {
    std::vector<PendingDestroy> due;
    // Entries that are not due move to the front and the due ones to the tail, both in request
    // order. The tail is taken out before any hook runs, since hooks may append to
    // pendingDestroys_.
    auto split = std::stable_partition(pendingDestroys_.begin(), pendingDestroys_.end(),
                                       [](const PendingDestroy& d) { return d.due > Time::time(); });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pendingDestroys_.end()));
    pendingDestroys_.erase(split, pendingDestroys_.end());
    if (due.empty()) return;
    // Destroying one target may take a later one with it; its Ref is then empty and it is skipped.
    for (auto& d : due)
      if (Object* target = d.target.get()) DestroyImmediate(target);
  }
}

// ---- routines and delayed calls --------------------------------------------------

RoutineId World::StartRoutine(Component* owner, Routine routine) {
  // 0 means that nothing was started; real ids count up from 1.
  if (!IsAlive(owner) || !routine.Valid()) return 0;
  if (!owner->gameObject()->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + owner->name() +
                 "' is inactive!");
    return 0;
  }
  const RoutineId id = nextRoutineId_++;
  routines_.push_back({id, Ref<Component>(owner), std::move(routine)});
  // Run to the first wait at once, as callers expect.
  StepRoutine(routines_.size() - 1);
  return id;
}

void World::StepRoutine(size_t index) {
  // The routine is taken out while it runs: it may start routines (which moves the list)
  // or stop itself, and a running coroutine can't be destroyed from inside.
  Routine running = std::move(routines_[index].routine);
  const bool unfinished = running.Step();
  // Looked up only after Step, because a routine started inside it may have moved the list.
  RoutineEntry& entry = routines_[index];
  if (unfinished && !entry.stopped) entry.routine = std::move(running);
}

// Flags the entry instead of erasing it, so RunRoutines can go on counting by index. The flag also
// keeps StepRoutine from putting back a routine that stopped itself.
void World::Stop(RoutineEntry& entry) {
  entry.stopped = true;
  entry.routine = Routine();
}

void World::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r.id == id) Stop(r);
}

void World::StopRoutines(const Component* owner) {
  for (auto& r : routines_)
    if (r.owner.get() == owner) Stop(r);
}

void World::AddInvoke(Component* owner, const std::string& name, std::function<void()> call, float delay,
                      float rate) {
  if (!IsAlive(owner)) return;
  invokes_.push_back({Ref<Component>(owner), name, std::move(call), Time::time() + std::max(0.0f, delay), rate});
}

// A null name cancels all of the owner's calls. Entries are only emptied here, as this may run
// from inside a delayed call while RunRoutines is looping.
void World::CancelInvokes(const Component* owner, const std::string* name) {
  for (auto& inv : invokes_)
    if (inv.owner.get() == owner && (!name || inv.name == *name)) inv.call = nullptr;
}

bool World::IsInvoking(const Component* owner, const std::string& name) const {
  for (auto& inv : invokes_)
    if (inv.call && inv.owner.get() == owner && inv.name == name) return true;
  return false;
}

void World::RunRoutines() {
  // Delayed calls first, in the order they were made.
  const size_t invokeCount = invokes_.size();
  for (size_t i = 0; i < invokeCount; ++i) {
    if (!invokes_[i].call || !invokes_[i].owner || invokes_[i].due > Time::time()) continue;
    // Copied because the call may add invokes, which can move the list, or cancel itself, which
    // empties the entry.
    auto call = invokes_[i].call;
    // Rescheduled before the call, so cancelling from inside takes effect. Adding to the old due
    // time avoids drift: due 1.0 with rate 0.5, run at 1.2, comes due at 1.5 and not 1.7. An entry
    // runs at most once per pass, so one that is far behind catches up over several frames.
    if (invokes_[i].rate > 0)
      invokes_[i].due += invokes_[i].rate;
    else
      invokes_[i].call = nullptr;
    call();
  }
  std::erase_if(invokes_, [](const InvokeEntry& inv) { return !inv.call || !inv.owner; });

  // Routines started during this loop took their first step in StartRoutine and are not stepped
  // again until the next pass.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // An inactive object ends the routine for good rather than pausing it; a component that is
    // merely disabled keeps its routines.
    Component* owner = routines_[i].owner.get();
    if (!owner || !owner->gameObject()->activeInHierarchy())
      Stop(routines_[i]);
    else if (!routines_[i].stopped)
      StepRoutine(i);
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return r.routine.Done(); });
}

// ---- the frame -----------------------------------------------------------------------

void World::RunStarts() {
  const uint64_t activity = GameObject::hierarchyChanges_ + enableChanges_;
  if (activity != waitingCheckedAt_) {
    pendingStarts_.insert(pendingStarts_.end(), waitingStarts_.begin(), waitingStarts_.end());
    waitingStarts_.clear();
  }
  // Taken before any Start runs: what a Start activates is looked at next frame.
  waitingCheckedAt_ = activity;
  // Start may create components that must start this frame too.
  std::vector<Ref<Component>>& waiting = waitingStarts_;
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Component>> batch;
    // Swapped out because a Start may append to pendingStarts_; the outer loop then picks up the
    // new ones.
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_) continue;
      if (!c->awoken_ || !c->isActiveAndEnabled() || IsDueForDestroy(c)) {
        waiting.push_back(ref);
        continue;
      }
      // Set before the hook so that a second entry for the same component is skipped.
      c->started_ = true;
      c->Start();
    }
  }
}

bool World::IsDueForDestroy(const Component* c) const {
  for (const auto& d : pendingDestroys_) {
    const Object* target = d.target.get();
    if (!target || d.due > Time::time()) continue;
    if (target == c) return true;
    // IsChildOf counts the object itself, so this covers the component's own object and every
    // ancestor.
    if (auto* object = dynamic_cast<const GameObject*>(target); object && c->transform()->IsChildOf(object->transform()))
      return true;
  }
  return false;
}

template <class Hook>
void World::Tick(Hook hook) {
  // The count is fixed first, so components added by a hook wait for the next pass. The raw
  // pointers hold because dead entries stay listed until Compact, which EndOfFrame runs before it
  // frees memory.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->IsAlive() && c->started_ && c->isActiveAndEnabled()) hook(c);
  }
}

void World::FixedUpdate() { Tick([](Component* c) { c->FixedUpdate(); }); }
void World::Update() { Tick([](Component* c) { c->Update(); }); }
void World::LateUpdate() { Tick([](Component* c) { c->LateUpdate(); }); }

void World::ApplicationQuit() {
  Tick([](Component* c) { c->OnApplicationQuit(); });
}

void World::ApplicationPause(bool paused) {
  Tick([paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::Compact() {
  if (!componentsDirty_) return;
  std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(pendingStarts_, [](const Ref<Component>& r) { return !r; });
  std::erase_if(waitingStarts_, [](const Ref<Component>& r) { return !r; });
  componentsDirty_ = false;
}

void World::EndOfFrame() {
  RunDueDestroys();
  std::vector<std::function<void()>> actions;
  // Swapped out first, so an action queued by another action runs next frame. The second
  // RunDueDestroys catches what the actions asked to destroy.
  actions.swap(endOfFrame_);
  for (auto& action : actions) action();
  RunDueDestroys();
  // Must come before the graveyard is cleared, as it asks each listed component whether it is
  // alive.
  Compact();
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.owner || r.routine.Done(); });
  std::erase_if(invokes_, [](const InvokeEntry& inv) { return !inv.owner; });
  graveyard_.clear();
  graveyardScenes_.clear();
}

void World::Reset() {
  while (!scenes_.empty()) UnloadScene(scenes_.back().get());
  // Cleared after the scenes, because destroy hooks may have queued more work.
  pendingDestroys_.clear();
  endOfFrame_.clear();
  routines_.clear();
  invokes_.clear();
  Compact();
  graveyard_.clear();
  graveyardScenes_.clear();
  components_.clear();
  pendingStarts_.clear();
  waitingStarts_.clear();
  awakeHolds_ = 0;
}

// ---- free functions ------------------------------------------------------------------

void Destroy(Object* target, float delay) { World::Get().Destroy(target, delay); }
void DestroyImmediate(Object* target) { World::Get().DestroyImmediate(target); }

void DontDestroyOnLoad(GameObject* object) {
  if (!IsAlive(object)) return;
  // Ownership sits with the root, so the whole tree moves even when a child is passed.
  GameObject* root = object->transform()->root()->gameObject();
  Scene* persistent = World::Get().persistentScene();
  if (root->scene() == persistent) return;
  persistent->AdoptRoot(root->scene()->ReleaseRoot(root));
}

}  // namespace engine
