// Scripted play asks which screen is current by the names the loader gave them.
#include "engine/app/ScriptHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/screens/AssetsLoaderManager.h"

namespace {

std::string NameOf(engine::GameObject* object) { return object ? object->name() : std::string(); }

[[maybe_unused]] const bool installed = [] {
  engine::ScriptHooks::currentInterface = [] {
    auto* loader = engine::FindObjectOfType<AssetsLoaderManager>();
    return loader ? NameOf(loader->GetCurrentInterface()) : std::string();
  };
  engine::ScriptHooks::currentPopup = [] { return NameOf(AssetsLoaderManager::currentPopup.get()); };
  return true;
}();

}  // namespace
