#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Scenes are loaded by name from "Scenes/<name>". A load asked for during a frame
// completes at the end of that frame, so the caller is never destroyed under itself.
class SceneManager {
 public:
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads at once; the game loop uses it for the first scene.
  static Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static void UnloadScene(const std::string& name);
  static Scene* GetActiveScene();
  static Scene* GetSceneByName(const std::string& name);

  static inline Event<Scene*, LoadSceneMode> sceneLoaded;
};

}  // namespace engine
