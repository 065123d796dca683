#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/screens/LoadingType.h"

// Loads scenes, interfaces and popups by name.
class AssetsLoaderManager : public Singleton<AssetsLoaderManager> {
 public:
  // Opens a scene (with `interfaceName` in it) or an interface in the current scene.
  void Load(const std::string& sceneName, const std::string& interfaceName, InterfaceLoadingType loadingType,
            bool usePhoton);
  void Load(const std::string& name, LoadingType type, InterfaceLoadingType loadingType, bool usePhoton);
  // Opens a popup; `parent` names the interface it was opened from (may be empty).
  void Load(const std::string& popupName, engine::GameObject* parent);

  static inline engine::Event<> onInterfaceWasLoaded;
  static void TriggerInterfaceWasLoadedEvent() { onInterfaceWasLoaded.Invoke(); }

  const std::string& sceneToLoad() const { return sceneToLoad_; }
  const std::string& interfaceToLoad() const { return interfaceToLoad_; }

 private:
  std::string sceneToLoad_;
  std::string interfaceToLoad_;
};
