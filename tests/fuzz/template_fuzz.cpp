// Any bytes as a template file, built the way the game builds its templates while it
// runs: on a booted game (its service root, the title scene), with every component type
// the game registers allowed; built (so each component reads its fields and wakes) and
// destroyed. Bad parts must be reported and skipped, never crash. Starting arbitrary
// mixes of the game's controllers is left out: they assume the scenes they belong to.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"

namespace {

char dataFolder[] = "/tmp/template_fuzz_XXXXXX";

void Frames(int count) {
  for (int i = 0; i < count; ++i) engine::GameLoop::Frame(1 / 60.f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  if (!mkdtemp(dataFolder)) std::abort();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
  });
  engine::Application::SetPersistentDataPath(dataFolder);
  engine::ResourcePath::SetRoot(MN_DEFAULT_ASSETS_DIR);
  engine::Resources::ClearCache();
  GameSettings::Reload();
  engine::DeviceInfo::SetTouchScreenForTests(true);
  engine::SceneManager::LoadSceneNow("MainScene");
  Frames(150);
  if (!GameManager::Instance()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json root = nlohmann::json::parse(data, data + size, nullptr, false);
  if (root.is_discarded()) return 0;
  // A second copy of a service destroys its own object while it wakes.
  const engine::Ref<engine::GameObject> built(engine::TemplateBuilder::Build(root, "fuzz", nullptr, nullptr));
  if (built) engine::DestroyImmediate(built.get());
  Frames(1);
  engine::Log::Clear();
  return 0;
}
