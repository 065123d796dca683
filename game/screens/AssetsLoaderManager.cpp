#include "game/screens/AssetsLoaderManager.h"

#include "engine/core/SceneManager.h"

REGISTER_COMPONENT(AssetsLoaderManager);

void AssetsLoaderManager::Load(const std::string& sceneName, const std::string& interfaceName,
                               InterfaceLoadingType, bool) {
  sceneToLoad_ = sceneName;
  interfaceToLoad_ = interfaceName;
  engine::SceneManager::LoadScene(sceneName);
}

void AssetsLoaderManager::Load(const std::string& name, LoadingType type, InterfaceLoadingType loadingType,
                               bool usePhoton) {
  if (type == LoadingType::Scene)
    Load(name, std::string(), loadingType, usePhoton);
  else
    interfaceToLoad_ = name;
}

void AssetsLoaderManager::Load(const std::string& popupName, engine::GameObject*) {
  engine::Log::Info("Popup requested: " + popupName);
}
