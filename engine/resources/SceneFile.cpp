/*
 * Loads a scene's JSON file, builds all its objects while Awake is held back, then activates the
 * trees in file order. Missing files and files without an object list are turned down before
 * anything is built.
 */
#include "engine/resources/SceneFile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {

bool SceneFile::Populate(Scene& scene) {
  const std::string name = "Scenes/" + scene.name();
  auto file = Resources::LoadJson(name);
  if (!file) return false;
  auto objects = file->find("objects");
  if (!file->is_object() || objects == file->end() || !objects->is_array()) {
    Log::Error(name + ": a scene file needs an \"objects\" list");
    return false;
  }
  // Every object of the scene exists before the first Awake, so Awake may find any of them.
  World& world = World::Get();
  // Refs rather than pointers, since activating one root may destroy a later one. Those, and
  // entries that failed to build, are skipped below.
  std::vector<Ref<GameObject>> roots;
  world.HoldAwake();
  for (const auto& node : *objects) roots.emplace_back(TemplateBuilder::Build(node, name, nullptr, &scene));
  world.ReleaseAwake();
  for (auto& root : roots)
    if (GameObject* object = root.get()) world.ActivateTree(object);
  return true;
}

}  // namespace engine
