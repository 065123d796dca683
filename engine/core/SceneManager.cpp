/*
 * Loads and unloads scenes by name on top of World. The public requests are queued for the end of
 * the frame, and LoadSceneNow does the actual work: clear out, create, populate, announce.
 */
#include "engine/core/SceneManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/SceneFile.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  // Captures the name by value, since the caller's string may be gone when this runs.
  World::Get().AtEndOfFrame([name, mode] { LoadSceneNow(name, mode); });
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  World& world = World::Get();
  if (mode == LoadSceneMode::Single) {
    // Asked for before the loop: the first call creates the scene, which would move the list.
    const Scene* persistent = world.persistentScene();
    // Collected first, so no scene is unloaded while the loop is still walking World's list.
    std::vector<Scene*> old;
    for (auto& scene : world.scenes())
      if (scene.get() != persistent) old.push_back(scene.get());
    for (Scene* scene : old) world.UnloadScene(scene);
  }
  Scene* scene = world.CreateScene(name);
  // A failed load is only logged: the scene stays, sceneLoaded still fires and the pointer is
  // returned.
  if (!SceneFile::Populate(*scene)) Log::Error("Scene '" + name + "' couldn't be loaded.");
  sceneLoaded.Invoke(scene, mode);
  return scene;
}

void SceneManager::UnloadScene(const std::string& name) {
  World::Get().AtEndOfFrame([name] {
    // The name is looked up when the queued call runs, so a scene gone by then is simply skipped.
    if (Scene* scene = World::Get().SceneByName(name)) World::Get().UnloadScene(scene);
  });
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return World::Get().SceneByName(name); }

}  // namespace engine
