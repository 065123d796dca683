#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/MyButton.h"
#include "game/screens/UserInputManager.h"
#include "game/voyage/LevelManager.h"
#include "game/voyage_popups/MapPopup.h"
#include "game/world/ports/PortNameTag.h"
#include "support/GameFixture.h"

namespace {

// The real game on a 1920x1080 screen, with the chart opened over the title screen:
// as the home-port chooser, or with a voyage controller present.
class MapPopupTest : public GameFixture {
 protected:
  MapPopup& Open(bool voyage = false) {
    Boot();
    Frames(120);
    if (voyage) engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    GameManager::Instance()->AssetsLoader()->Load("MapPopup", nullptr);
    Frames(40);
    auto* popup = engine::World::Get().FindObjectOfType<MapPopup>();
    if (!popup) throw std::runtime_error("the chart did not open");
    return *popup;
  }
  static engine::GameObject* Pin(const char* place) {
    for (PortNameTag* tag : engine::World::Get().FindObjectsOfType<PortNameTag>())
      if (tag->gameObject()->name() == place) return tag->gameObject();
    return nullptr;
  }
  // The place's name label: the part of its pin that is a button in the chooser.
  static engine::GameObject* Label(const char* place) {
    return Pin(place)->GetComponent<PortNameTag>()->shownTag()->tagImage->gameObject();
  }
  static void Click(engine::GameObject* button) {
    UserInputManager::TriggerButtonClickEvent(button, -1);
    Frames(2);
  }
  static void Click(const char* name) { Click(engine::GameObject::Find(name)); }
};

TEST(PortNameTagText, SpacesBeforeInnerCapitalsInUpperCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"TelAviv", "TEL AVIV"}, {"LittleDotty", "LITTLE DOTTY"}, {"Bari", "BARI"}, {"", ""}};
  for (auto [name, shown] : cases) EXPECT_EQ(PortNameTag::LabelText(name), shown) << name;
}

TEST_F(MapPopupTest, ChartHasTheWorldOriginAtItsCentreAndTheSeaCornersAtItsCorners) {
  MapPopup& map = Open();
  EXPECT_EQ(map.ChartPosition({0, 0, 0}), engine::Vector2(0, 0));
  EXPECT_EQ(map.ChartPosition({-20000, 5, -10000}), engine::Vector2(-2075, -1024));
  EXPECT_EQ(map.ChartPosition({20000, 0, 10000}), engine::Vector2(2075, 1024));
  // Each pin stands where its place's position puts it.
  const engine::Vector3 bari = Pin("Bari")->transform()->localPosition();
  EXPECT_EQ(engine::Vector2(bari), map.ChartPosition(PortProperties::Load().portList[26].portPosition.position));
}

TEST_F(MapPopupTest, ZoomStaysBetweenOneAndTwoAndPanStopsAtTheChartEdges) {
  MapPopup& map = Open();
  map.ApplyGestures({.zoomInOutCamera = -50});
  EXPECT_FLOAT_EQ(map.zoomValue(), 2);
  map.ApplyGestures({.zoomInOutCamera = 50});
  EXPECT_FLOAT_EQ(map.zoomValue(), 1);
  // At zoom 1 the 0.6 chart (2490 x 1228.8) pans by its overhang over the 1920 x 1080 view.
  EXPECT_NEAR(map.PanLimits().x, 285, 1e-3);
  EXPECT_NEAR(map.PanLimits().y, 74.4f, 1e-3);
  map.ApplyGestures({.rotateCamera = {-5000, -5000}});
  EXPECT_NEAR(map.chartOffset().x, 285, 1e-3);
  EXPECT_NEAR(map.chartOffset().y, 74.4f, 1e-3);
  map.ApplyGestures({.rotateCamera = {5000, 5000}});
  EXPECT_NEAR(map.chartOffset().x, -285, 1e-3);
}

TEST_F(MapPopupTest, OnASquarerScreenTheChartStillCoversTheView) {
  engine::Screen::SetSize(2048, 1536);
  MapPopup& map = Open();
  map.ApplyGestures({.rotateCamera = {-5000, -5000}, .zoomInOutCamera = 50});
  // Never a negative limit (the chart edge inside the view): at worst it stays centred.
  EXPECT_GE(map.PanLimits().x, 0);
  EXPECT_GE(map.PanLimits().y, 0);
}

TEST_F(MapPopupTest, ChooserPortTapMakesItTheHomePortAndStartsTheVoyageThere) {
  MapPopup& map = Open();
  ASSERT_TRUE(map.chooserMode());
  // Oil rigs can't be picked: they are not on the chooser at all.
  EXPECT_EQ(Pin("Callisto"), nullptr);
  ASSERT_NE(Pin("Barcelona"), nullptr);
  engine::GameObject* label = Label("Barcelona");
  EXPECT_EQ(label->name(), "Barcelona");
  EXPECT_NE(label->GetComponent<MyButton>(), nullptr);

  Click(CameraInput::rotateZoomCameraButton);  // the chart's background does nothing
  Click(engine::GameObject::Create("Callisto"));  // nor does a rig's name
  EXPECT_FALSE(GameManager::Instance()->AssetsLoader()->transitionRunning());

  Click(label);
  EXPECT_EQ(Status().defaultPort, AllPorts::Barcelona);
  EXPECT_EQ(Status().GetCurrentPort(), "Barcelona");
  EXPECT_EQ(GameManager::Instance()->AssetsLoader()->sceneToLoad, "Game");
  Frames(10);
  EXPECT_EQ(ReadPlayerFile().currentPort, "Barcelona");
}

TEST_F(MapPopupTest, ChooserIgnoresTheBackKeyAndPlayStartsAtTheDefaultPort) {
  Open();
  engine::Input::SetKey(engine::Input::KeyFromName("Escape"), true);
  Frames(30);
  engine::Input::SetKey(engine::Input::KeyFromName("Escape"), false);
  ASSERT_NE(engine::World::Get().FindObjectOfType<MapPopup>(), nullptr);
  Click("PlayButton");
  EXPECT_EQ(Status().GetCurrentPort(), "Bari");
  EXPECT_EQ(GameManager::Instance()->AssetsLoader()->sceneToLoad, "Game");
}

TEST_F(MapPopupTest, VoyageToAnOilRigMarksItAndDrawsTheCourseToIt) {
  Boot();
  Status().SaveMission(true, AllPorts::Callisto, 100, 50);
  MapPopup& map = Open(true);
  ASSERT_FALSE(map.chooserMode());
  engine::GameObject* destination = map.destinationPortOnMap();
  ASSERT_NE(destination, nullptr);
  EXPECT_EQ(destination->name(), "Callisto");
  auto* tag = destination->GetComponent<PortNameTag>();
  EXPECT_EQ(tag->pinImage->spriteKey(), map.destinationOilRigSprite);
  EXPECT_EQ(tag->shownTag()->portNameText->color(), map.destinationTextColor);
  ASSERT_EQ(map.pathPoints().size(), 2u);
  EXPECT_EQ(map.pathPoints()[1], destination->transform()->localPosition());
  // Every other place is on the chart too, none of them a button.
  EXPECT_NE(Pin("Victoria"), nullptr);
  EXPECT_EQ(Label("Barcelona")->GetComponent<MyButton>(), nullptr);
  EXPECT_TRUE(engine::GameObject::Find("CloseButton")->activeSelf());
}

}  // namespace
