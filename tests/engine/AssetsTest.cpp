#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "EngineFixture.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/Template.h"

namespace {

namespace fs = std::filesystem;

// Resource names ("Boats/Engines/Tanker_Ship_0") of every JSON file under the asset folder.
std::vector<std::string> JsonResources(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

// Templates describe an object; other JSON assets (tables, settings) belong to their own readers.
bool IsObjectDescription(const nlohmann::json& json) {
  return json.is_object() && (json.contains("components") || json.contains("children"));
}

using AssetsTest = EngineFixture;

// Catches missing resources, unknown components or fields and dangling references in
// everything the game ships: scenes are loaded as scenes, templates instantiated.
TEST_F(AssetsTest, EverySceneAndTemplateBuildsWithoutErrors) {
  const std::vector<std::string> names = JsonResources(engine::ResourcePath::Root());
  ASSERT_FALSE(names.empty()) << "no JSON assets under " << engine::ResourcePath::Root();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::World::Get().Reset();
    engine::Resources::ClearCache();
    engine::Log::Clear();
    if (name.starts_with("Scenes/")) {
      engine::Scene* scene = engine::World::Get().CreateScene(name.substr(std::string("Scenes/").size()));
      EXPECT_TRUE(engine::SceneFile::Populate(*scene));
    } else if (auto json = engine::Resources::LoadJson(name); json && IsObjectDescription(*json)) {
      EXPECT_NE(engine::TemplateBuilder::Build(*json, name, nullptr, nullptr), nullptr);
    }
    EXPECT_EQ(Errors(), "");
  }
}

}  // namespace
