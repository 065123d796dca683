/*
 * Moves root objects in and out of a scene's ownership.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject* Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index) {
  GameObject* raw = object.get();
  raw->parent_ = nullptr;
  // The parent link is gone, so cached activity answers that counted the old parent must expire.
  GameObject::HierarchyChanged();
  raw->SetSceneRecursively(this);
  // A negative index, or one at or past the end, appends.
  if (index < 0 || index >= int(roots_.size()))
    roots_.push_back(std::move(object));
  else
    roots_.insert(roots_.begin() + index, std::move(object));
  return raw;
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
  // An object that isn't a root here yields null and leaves the list untouched.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

}  // namespace engine
