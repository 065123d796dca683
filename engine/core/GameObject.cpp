/*
 * Builds the object tree and handles component attachment, activation and look-up by name or tag.
 * Scenes own root objects and parents own their children, while parent_, scene_ and transform_ are
 * plain back pointers. World hears of a new component only after it is linked into its object. A
 * change of activity first bumps a shared counter, which outdates every cached activeInHierarchy
 * answer, and then walks down the subtree to notify World.
 */
#include "engine/core/GameObject.h"

#include <functional>
#include <typeinfo>

#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

// Wires up the Transform by hand rather than through Attach, which would notify World before the
// object has its place in the tree. Both Create overloads send that notice themselves once the
// object is owned.
GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform->typeName_ = "Transform";
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children first, then components, so nothing outlives what it points at.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
  World& world = World::Get();
  if (!scene) scene = world.activeScene();
  if (!scene) scene = world.CreateScene("Untitled");
  GameObject* object = scene->AdoptRoot(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  world.OnAttached(object->transform_);
  return object;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  // The cast selects the Scene overload; a bare nullptr would fit both overloads and not compile.
  if (!parent) return Create(std::move(name), static_cast<Scene*>(nullptr));
  GameObject* owner = parent->gameObject();
  owner->children_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), owner->scene_)));
  GameObject* object = owner->children_.back().get();
  // The new object needs no HierarchyChanged call: its activeCheckedAt_ is 0 while the counter
  // starts at 1, so its first query computes a fresh answer.
  object->parent_ = owner;
  World::Get().OnAttached(object->transform_);
  return object;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  // A type name set before attaching is kept. Otherwise the registered name is used, and for
  // unregistered types the implementation's own typeid name.
  if (raw->typeName_.empty()) {
    const std::string* registered = ComponentRegistry::NameOf(typeid(*raw));
    raw->typeName_ = registered ? *registered : typeid(*raw).name();
  }
  components_.push_back(std::move(component));
  World::Get().OnAttached(raw);
  return raw;
}

bool GameObject::activeInHierarchy() const {
  if (activeCheckedAt_ == hierarchyChanges_) return activeCached_;
  bool active = true;
  // Walks up to the root and stops at the first object that is switched off or dead. Only this
  // object's cache is filled, not those of the ancestors passed.
  for (const GameObject* o = this; o && active; o = o->parent_) active = o->activeSelf_ && o->IsAlive();
  activeCheckedAt_ = hierarchyChanges_;
  activeCached_ = active;
  return active;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  // Has to be read before activeSelf_ changes. For a child under an inactive parent both was and
  // now are false, so the flag is stored but no notices go out.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  HierarchyChanged();
  const bool now = activeInHierarchy();
  if (was != now) PropagateActivation(now);
}

// Notifies this object's components, then descends. While World holds awakes back nothing is sent.
// On deactivation the object's routines are stopped before its components hear of it.
void GameObject::PropagateActivation(bool becameActive) {
  World& world = World::Get();
  if (world.awakeHeld()) return;
  if (!becameActive) world.StopRoutinesOf(this);
  // Handles, because a hook may add or destroy components and children.
  std::vector<Ref<Component>> handles;
  for (auto& c : components_) handles.emplace_back(c.get());
  for (auto& h : handles)
    if (Component* c = h.get()) world.OnActivationChanged(c, becameActive);
  std::vector<Ref<GameObject>> kids;
  for (auto& child : children_) kids.emplace_back(child.get());
  // A child that is switched off itself is skipped with its whole subtree, because its effective
  // state was inactive before and stays so whatever the parent does.
  for (auto& k : kids)
    if (GameObject* child = k.get(); child && child->activeSelf_) child->PropagateActivation(becameActive);
}

// Each object stores its own scene pointer, so moving a root has to update the whole subtree.
void GameObject::SetSceneRecursively(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursively(scene);
}

void GameObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (auto& child : children_) child->SetLayerRecursively(layer);
}

namespace {

// Searches depth first, the object before its children. Without includeInactive a switched-off
// object hides its entire subtree, so starting at a root a hit has no switched-off ancestor.
GameObject* FindInTree(GameObject* o, std::string_view name, bool includeInactive) {
  if (!includeInactive && !o->activeSelf()) return nullptr;
  if (o->name() == name) return o;
  for (auto& child : o->children())
    if (GameObject* hit = FindInTree(child.get(), name, includeInactive)) return hit;
  return nullptr;
}

GameObject* FindEverywhere(std::string_view name, bool includeInactive) {
  for (auto& scene : World::Get().scenes())
    for (auto& root : scene->rootObjects())
      if (GameObject* hit = FindInTree(root.get(), name, includeInactive)) return hit;
  return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  // "A/B/C" splits into the root name "A" and the rest "B/C", which the root's Transform resolves.
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos) return FindEverywhere(name, false);
  const std::string_view rootName = name.substr(0, slash);
  for (auto& scene : World::Get().scenes())
    for (auto& root : scene->rootObjects()) {
      if (root->name() != rootName || !root->activeSelf()) continue;
      // If the path is missing or its target inactive under this root, the search goes on to
      // further roots of the same name.
      if (Transform* t = root->transform()->Find(name.substr(slash + 1)); t && t->gameObject()->activeInHierarchy())
        return t->gameObject();
    }
  return nullptr;
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) { return FindEverywhere(name, true); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  // Held in a std::function because the lambda has to call itself by name.
  std::function<GameObject*(GameObject*)> visit = [&](GameObject* o) -> GameObject* {
    if (!o->activeSelf()) return nullptr;
    if (o->CompareTag(tag)) return o;
    for (auto& child : o->children())
      if (GameObject* hit = visit(child.get())) return hit;
    return nullptr;
  };
  for (auto& scene : World::Get().scenes())
    for (auto& root : scene->rootObjects())
      if (GameObject* hit = visit(root.get())) return hit;
  return nullptr;
}

}  // namespace engine
