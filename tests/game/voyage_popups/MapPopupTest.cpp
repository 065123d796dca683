#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAutomation.h"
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
  // The button over the pin itself, named after the place like its label.
  static engine::GameObject* PinButton(const char* place) {
    engine::Transform* pin = Pin(place)->transform();
    const engine::GameObject* label = Label(place);
    for (int i = 0; i < pin->childCount(); ++i) {
      engine::GameObject* child = pin->GetChild(i)->gameObject();
      if (child->name() == place && child != label && child->GetComponent<MyButton>()) return child;
    }
    return nullptr;
  }
  static void Click(engine::GameObject* button) {
    UserInputManager::TriggerButtonClickEvent(button, -1);
    Frames(2);
  }
  static void Click(const char* name) { Click(engine::GameObject::Find(name)); }
  // A player's tap on the button: it must be the top-most thing under the finger.
  static void Tap(engine::GameObject* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::ui::ClickButton(*button->GetComponent<engine::ui::Button>())) << button->name();
    Frames(2);
  }
  static engine::ui::Rect OnScreen(const engine::GameObject& object) {
    const auto g = engine::ui::RectTransform::Resolve(object);
    return engine::ui::Affine::Bounds(g.toScreen, g.rect);
  }
  static bool Started() { return GameManager::Instance()->AssetsLoader()->sceneToLoad == "Game"; }
  static bool Marked(const MapPopup& map, const char* place) {
    auto* tag = Pin(place)->GetComponent<PortNameTag>();
    return tag->pinImage->spriteKey() == map.chosenPinSprite &&
           tag->shownTag()->tagImage->color() == map.chosenTagColor;
  }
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
  MapPopup& map = Open(true);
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
  MapPopup& map = Open(true);
  map.ApplyGestures({.rotateCamera = {-5000, -5000}, .zoomInOutCamera = 50});
  // Never a negative limit (the chart edge inside the view): at worst it stays centred.
  EXPECT_GE(map.PanLimits().x, 0);
  EXPECT_GE(map.PanLimits().y, 0);
}

TEST_F(MapPopupTest, ChooserStartsOnlyWhenAPortIsChosenAndIgnoresTheBackKey) {
  MapPopup& map = Open();
  ASSERT_TRUE(map.chooserMode());
  engine::Input::SetKey(engine::Input::KeyFromName("Escape"), true);
  Frames(30);
  engine::Input::SetKey(engine::Input::KeyFromName("Escape"), false);
  ASSERT_NE(engine::World::Get().FindObjectOfType<MapPopup>(), nullptr);

  // Oil rigs can't be picked: they are not on the chooser at all.
  EXPECT_EQ(Pin("Callisto"), nullptr);
  EXPECT_EQ(engine::ui::FindButton("PlayButton"), nullptr) << "PLAY waits for a choice";
  Click("PlayButton");
  Click(CameraInput::rotateZoomCameraButton);  // the chart's background does nothing
  Click(engine::GameObject::Create("Callisto"));  // nor does a rig's name
  EXPECT_FALSE(Started());
  EXPECT_FALSE(map.chosenPort());
}

// A port is chosen by its pin or by its label; the last one tapped is the one marked,
// and PLAY starts the voyage there.
class ChooserTap : public MapPopupTest, public testing::WithParamInterface<bool> {};

TEST_P(ChooserTap, MarksThePortAndPlayStartsThere) {
  const bool byPin = GetParam();
  MapPopup& map = Open();
  auto part = [byPin](const char* place) {
    return byPin ? PinButton(place) : Label(place);
  };
  Tap(part("Valencia"));
  EXPECT_EQ(map.chosenPort(), AllPorts::Valencia);
  EXPECT_TRUE(Marked(map, "Valencia"));
  Tap(part("Barcelona"));
  EXPECT_EQ(map.chosenPort(), AllPorts::Barcelona);
  EXPECT_TRUE(Marked(map, "Barcelona"));
  EXPECT_FALSE(Marked(map, "Valencia")) << "one port is marked at a time";
  EXPECT_FALSE(Started()) << "choosing is not starting";

  Tap(engine::GameObject::Find("PlayButton"));
  EXPECT_EQ(Status().defaultPort, AllPorts::Barcelona);
  EXPECT_EQ(Status().GetCurrentPort(), "Barcelona");
  EXPECT_EQ(GameManager::Instance()->AssetsLoader()->sceneToLoad, "Game");
  Frames(10);
  EXPECT_EQ(ReadPlayerFile().currentPort, "Barcelona");
}

INSTANTIATE_TEST_SUITE_P(MapPopupTest, ChooserTap, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Pin" : "Label"; });

// Every port of the chooser can be read and tapped on the opening view: pin and label
// on the screen, clear of the caption, the legend and PLAY, and of one another.
class ChooserLayout : public MapPopupTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ChooserLayout, EveryPortIsOnScreenAndClearOfTheControlsAndTheOtherLabels) {
  engine::Screen::SetSize(GetParam().first, GetParam().second);
  Open();
  const engine::ui::Rect screen{{0, 0}, {float(GetParam().first), float(GetParam().second)}};
  std::vector<std::pair<std::string, engine::ui::Rect>> controls;
  for (const char* name : {"SelectStartPort", "PlayButton", "Legend"})
    controls.emplace_back(name, OnScreen(*engine::GameObject::Find(name)));
  std::vector<std::pair<std::string, engine::ui::Rect>> labels, pins;
  for (PortNameTag* tag : engine::World::Get().FindObjectsOfType<PortNameTag>()) {
    labels.emplace_back(tag->gameObject()->name(), OnScreen(*tag->shownTag()->tagImage->gameObject()));
    pins.emplace_back(tag->gameObject()->name(), OnScreen(*tag->pinImage->gameObject()));
  }
  ASSERT_EQ(labels.size(), 25u);
  auto overlaps = [](const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (size_t i = 0; i < labels.size(); ++i) {
    const auto& [place, label] = labels[i];
    for (const engine::ui::Rect& part : {label, pins[i].second}) {
      EXPECT_TRUE(screen.Contains(part.min) && screen.Contains(part.max)) << place << " is cut at an edge";
      for (const auto& [control, rect] : controls) EXPECT_FALSE(overlaps(part, rect)) << place << " under " << control;
    }
    for (size_t j = 0; j < labels.size(); ++j) {
      if (j == i) continue;
      EXPECT_FALSE(overlaps(label, labels[j].second)) << place << " over the label of " << labels[j].first;
      EXPECT_FALSE(overlaps(label, pins[j].second)) << place << " over the pin of " << pins[j].first;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MapPopupTest, ChooserLayout,
                         testing::Values(std::pair{1920, 1080}, std::pair{2340, 1080}, std::pair{2048, 1536}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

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
