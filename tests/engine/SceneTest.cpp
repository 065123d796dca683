/*
 * Checks scene loading and object lookup against small scenes described as JSON text. SetUp
 * provides two scene descriptions, and tests load those or add their own. LoadSceneNow takes
 * effect at once, while LoadScene waits for the end of a frame, so it matters which checks stand
 * before and after Frames. Probes put on objects record lifecycle calls, which Heard counts by a
 * "label.Method" key.
 */
#include <gmock/gmock.h>

#include <utility>

#include "ResourceFixture.h"
#include "TestFinder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using testing::ElementsAre;
using testing::Pair;

namespace {

class SceneTest : public ResourceFixture {
 protected:
  void SetUp() override {
    ResourceFixture::SetUp();
    // Harbor holds the cases a lookup must tell apart: Crane is active, Hook is switched off
    // itself, and Plank is on but lies under the inactive Wreck.
    Asset("Scenes/Harbor", R"({"objects": [
      {"name": "Pier"},
      {"name": "Crane", "children": [{"name": "Hook", "active": false}]},
      {"name": "Wreck", "active": false, "children": [{"name": "Plank"}]}]})");
    Asset("Scenes/Sea", R"({"objects": [{"name": "Buoy"}]})");
  }
  void TearDown() override {
    // sceneLoaded is static and its listener captures a test's locals by reference, so it must be
    // gone before another test loads a scene.
    SceneManager::sceneLoaded.RemoveAll(this);
    ResourceFixture::TearDown();
  }
};

TEST_F(SceneTest, SingleLoadWaitsForTheFrameEndAndKeepsPersistentObjects) {
  SceneManager::LoadSceneNow("Harbor");
  // A Ref turns false once its object is destroyed, so it can still be tested after the scene
  // change, when a raw pointer would dangle.
  Ref<GameObject> pier(GameObject::Find("Pier"));
  Ref<GameObject> keeper(GameObject::Create("Keeper"));
  Probe(keeper.get(), "keeper");
  engine::DontDestroyOnLoad(keeper.get());
  // The loader sits on Crane, which belongs to Harbor, so the load it asks for destroys the loader
  // too.
  Probe(GameObject::Find("Crane"), "loader", {{"Update", [&](LifecycleProbe& self) {
                                                 self.actions.clear();
                                                 SceneManager::LoadScene("Sea");
                                                 EXPECT_TRUE(pier) << "the old scene lives to the frame end";
                                               }}});
  Frames(1);
  EXPECT_FALSE(pier);
  EXPECT_EQ(Heard("loader.OnDestroy"), 1);
  ASSERT_TRUE(keeper);
  EXPECT_EQ(Heard("keeper.OnDestroy"), 0);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Sea");
  EXPECT_NE(GameObject::Find("Buoy"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper.get());
  EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(SceneTest, SceneLoadedHearsEveryLoadAndAdditiveKeepsTheFirstSceneActive) {
  std::vector<std::pair<std::string, LoadSceneMode>> loads;
  SceneManager::sceneLoaded.Add(this, [&](engine::Scene* scene, LoadSceneMode mode) {
    loads.emplace_back(scene->name(), mode);
  });
  SceneManager::LoadSceneNow("Harbor");
  SceneManager::LoadScene("Sea", LoadSceneMode::Additive);
  // Only Harbor has been heard so far, because the additive load is still waiting for the frame
  // end.
  EXPECT_EQ(loads.size(), 1u);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre(Pair("Harbor", LoadSceneMode::Single), Pair("Sea", LoadSceneMode::Additive)));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Harbor");
  EXPECT_NE(GameObject::Find("Pier"), nullptr);
  EXPECT_NE(GameObject::Find("Buoy"), nullptr);

  // A single load with no persistent scene yet replaces both.
  SceneManager::LoadScene("Sea");
  Frames(1);
  EXPECT_EQ(GameObject::Find("Pier"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Sea");
  EXPECT_EQ(SceneManager::GetSceneByName("Harbor"), nullptr);
}

TEST_F(SceneTest, FindSkipsInactiveObjects) {
  SceneManager::LoadSceneNow("Harbor");
  const std::pair<const char*, bool> cases[] = {
      {"Pier", true},   {"Crane", true},       {"Hook", false}, {"Crane/Hook", false},
      {"Plank", false}, {"Wreck/Plank", false}, {"Pier/Hook", false}, {"Nowhere", false},
  };
  for (auto [query, found] : cases) EXPECT_EQ(GameObject::Find(query) != nullptr, found) << query;
  EXPECT_NE(GameObject::FindIncludingInactive("Hook"), nullptr);
  // Crane is already active, so switching on Hook alone makes the whole path match.
  GameObject::FindIncludingInactive("Hook")->SetActive(true);
  EXPECT_NE(GameObject::Find("Crane/Hook"), nullptr);
}

TEST_F(SceneTest, FindObjectOfTypeSkipsInactiveObjects) {
  SceneManager::LoadSceneNow("Harbor");
  GameObject* hook = GameObject::FindIncludingInactive("Hook");
  Probe(hook, "hook");
  Probe(GameObject::FindIncludingInactive("Plank"), "plank");
  // Neither probe counts yet: Hook is inactive itself, Plank through its parent Wreck.
  EXPECT_EQ(engine::FindObjectOfType<LifecycleProbe>(), nullptr);
  hook->SetActive(true);
  EXPECT_EQ(engine::FindObjectOfType<LifecycleProbe>(), hook->GetComponent<LifecycleProbe>());
  EXPECT_EQ(engine::FindObjectsOfType<LifecycleProbe>().size(), 1u);
}

TEST_F(SceneTest, AwakeOfASceneObjectFindsObjectsListedAfterIt) {
  // First is listed before Second, so its Awake finds Second only if all objects are built before
  // the first Awake runs.
  Asset("Scenes/Finder", R"({"objects": [
    {"name": "First", "components": [{"type": "TestFinder", "target": "Second"}]},
    {"name": "Second"}]})");
  SceneManager::LoadSceneNow("Finder");
  ASSERT_NE(engine::FindObjectOfType<TestFinder>(), nullptr);
  EXPECT_TRUE(engine::FindObjectOfType<TestFinder>()->found);
}

TEST_F(SceneTest, BadSceneFilesGiveAnErrorAndAnEmptyScene) {
  // List is valid JSON of the wrong shape, while Broken stops in the middle of its array.
  Asset("Scenes/List", "[1, 2]");
  Asset("Scenes/Broken", R"({"objects": [)");
  const std::pair<const char*, const char*> cases[] = {
      {"Nowhere", "Scenes/Nowhere"},
      {"List", "Scenes/List: a scene file needs an \"objects\" list"},
      {"Broken", "Scenes/Broken' is not valid JSON"},
  };
  for (auto [scene, error] : cases) {
    SCOPED_TRACE(scene);
    // Without this, an error left by the previous case could satisfy the check below.
    engine::Log::Clear();
    SceneManager::LoadSceneNow(scene);
    EXPECT_TRUE(engine::Log::Contains(error, engine::LogLevel::Error)) << Errors();
    // A failed load still switches to a scene of the requested name, with no roots in it.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), scene);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
  }
}

}  // namespace
