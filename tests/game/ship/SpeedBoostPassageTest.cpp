#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/ScriptHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controls/InGameInterface.h"
#include "game/core/GeneralFunctions.h"
#include "game/ship/SpeedBoostManager.h"
#include "game/voyage/VoyageFixture.h"
#include "game/world/terrain/LandMask.h"

namespace {

// Open water in the Gulf of Lion, the nearest land 1300 units off; due north the French
// coast lies straight across the course at z 5941.
constexpr float kOpenSeaX = -9490, kOpenSeaZ = 4000;
constexpr float kCoastNorthZ = 5941;
// A bay in the Aegean: heading north from here the coast ahead is at z -1335, and for
// the last 400 units land also lies 140 to 260 to port, where the land check's side ray
// keeps finding it.
constexpr float kBayX = 6350, kBayZ = -2900;
constexpr float kBayHeadZ = -1335;

// A tanker at full ahead heading north from a point of that open water, seen through the
// driving interface a player has.
class FastPassage : public VoyageFixture {
 protected:
  LevelManager& SailNorthFrom(float x, float z) {
    Boot();
    Status().SetCurrentPort("Barcelona");
    // A player past every lesson: the boost offer's would stop the passage.
    for (int i = 0; i < EnumCount<ShowOneTime>(); ++i) Status().MarkAsSeen(ShowOneTime(i));
    Status().SetBoatSerializableTransform(SerializableTransform(engine::Vector3{x, 0, z}));
    LevelManager& voyage = StartVoyage();
    EXPECT_TRUE(engine::ScriptHooks::drag("MainEngine", 1));
    return voyage;
  }
  static engine::Vector3 OnMap(const LevelManager& voyage) {
    return voyage.GetBoatPosition() - voyage.GetMapPosition();
  }
  static float Level(const LevelManager& voyage) { return voyage.GetSpeedBoostManager()->speedLevel; }
  static InGameInterface& Hud() {
    InGameInterface* hud = engine::FindObjectOfType<InGameInterface>();
    if (!hud) throw std::runtime_error("no driving interface");
    return *hud;
  }
  static bool BadgeShown() {
    const engine::GameObject* badge = Hud().fastPassageBadge.get();
    return badge && badge->activeInHierarchy();
  }
  static std::string BadgeText() { return Hud().fastPassageText ? Hud().fastPassageText->text() : ""; }
  static int DialReading() { return std::stoi(Hud().speedText->text()); }
};

TEST_F(FastPassage, EndsBeforeTheCoastAheadAndLeavesTheShipAfloatClearOfIt) {
  LevelManager& voyage = SailNorthFrom(kBayX, kBayZ);
  float highest = 1;
  float endedAt = 0;
  for (int second = 0; second < 200 && endedAt == 0; ++second) {
    RunFor(1);
    highest = std::max(highest, Level(voyage));
    if (highest > 5 && !voyage.GetSpeedBoostManager()->IsFastPassage()) endedAt = OnMap(voyage).z;
  }
  ASSERT_GT(highest, 9) << "the open sea gives the full automatic passage";
  ASSERT_NE(endedAt, 0) << "the passage never ended; the ship is at z " << OnMap(voyage).z;
  EXPECT_GT(kBayHeadZ - endedAt, SpeedBoostManager::minLandDistance) << "ended " << kBayHeadZ - endedAt
                                                                      << " short of the coast";
  EXPECT_TRUE(Logged("Fast passage ended"));

  // The player stops the engine: the ship comes to rest at sea with its hull whole.
  engine::ScriptHooks::drag("MainEngine", 0);
  RunFor(30);
  const engine::Vector3 at = OnMap(voyage);
  EXPECT_LT(at.z, kBayHeadZ - SpeedBoostManager::minLandDistance / 2);
  EXPECT_GT(LandMask::Get().DistanceToLand(at.x, at.z, 100), 25) << "out of the hull's scraping range";
  EXPECT_EQ(voyage.boatEngine->GetBoatLife(), 100);
  EXPECT_LE(Level(voyage), SpeedBoostManager::fastPassageLevel) << "stopped short of land, no passage";
}

TEST_F(FastPassage, TheBadgeAndTheDialShowThePassageAndTheHelmEndsIt) {
  LevelManager& voyage = SailNorthFrom(kOpenSeaX, kOpenSeaZ);
  EXPECT_FALSE(BadgeShown()) << "no passage before the ship makes way";
  RunFor(40);
  ASSERT_GT(Level(voyage), 9.5f);
  EXPECT_TRUE(BadgeShown());
  EXPECT_EQ(BadgeText(), "FAST PASSAGE \u00D710");

  // The dial reads the speed over ground, which is the map sliding by under the ship.
  const engine::Vector3 before = OnMap(voyage);
  RunFor(1);
  const float groundKmh = glm::length(OnMap(voyage) - before) * 3.6f;
  const int expected = GeneralFunctions::GetSpeed(groundKmh * InGameInterface::speedDisplayFactor);
  EXPECT_NEAR(DialReading(), expected, expected * 0.03f);

  // Over goes the helm: the passage ends at once and the ship answers at its own pace.
  const float heading = voyage.GetBoatTransform()->eulerAngles().y;
  ASSERT_TRUE(engine::ScriptHooks::press("TurnRight", true));
  RunFor(0.5f);
  EXPECT_EQ(Level(voyage), 1);
  EXPECT_FALSE(BadgeShown());
  EXPECT_NEAR(DialReading(), GeneralFunctions::GetSpeed(voyage.boatEngine->GetBoatSpeed() *
                                                        InGameInterface::speedDisplayFactor), 1);
  RunFor(4.5f);
  EXPECT_EQ(Level(voyage), 1) << "no passage while the helm is held over";
  const float turned = engine::Mathf::DeltaAngle(heading, voyage.GetBoatTransform()->eulerAngles().y);
  EXPECT_GT(turned, 20) << "the ship turns to starboard";

  // Let go, and the passage comes back on the new course.
  engine::ScriptHooks::press("TurnRight", false);
  RunFor(10);
  EXPECT_GT(Level(voyage), 9);
  EXPECT_TRUE(BadgeShown());
}

// The badge has its own room by the dial on every landscape screen, the keyboard
// scheme's key hints shown too.
using FastPassageBadge = GameFixture;

TEST_F(FastPassageBadge, CoversNoControlOnAnyLandscapeScreen) {
  InGameInterface* hud = BootWithDrivingInterface();
  hud->Initialize();
  hud->UpdateInput(InputOptions::Keyboard);
  hud->ShowFastPassage(35);
  auto onScreen = [](const char* name) {
    const auto g = engine::ui::RectTransform::Resolve(*engine::GameObject::Find(name));
    return engine::ui::Rect{engine::Vector2(g.toScreen * engine::Vector3(g.rect.min, 1)),
                            engine::Vector2(g.toScreen * engine::Vector3(g.rect.max, 1))};
  };
  for (auto [width, height] : {std::pair{1920, 1080}, {1280, 720}, {800, 600}}) {
    engine::Screen::SetSize(width, height);
    const engine::ui::Rect badge = onScreen("FastPassage");
    for (const char* part : {"AncoraButton", "SpeedBoostButton", "AnchorKey", "BoostKey", "TurnRight", "FrontEngine"}) {
      const engine::ui::Rect both = badge.Intersect(onScreen(part));
      EXPECT_LT(both.width() * both.height(), 1) << part << " at " << width << "x" << height;
    }
    EXPECT_GE(badge.min.y, 0) << width << "x" << height;
  }
}

TEST(LandAhead, StopsAtLandOrTheMapsEdgeAndAMissingMaskSeesNone) {
  const LandMask& mask = LandMask::Get();
  ASSERT_TRUE(mask.IsLoaded());
  const engine::Vector2 north{0, 1};
  const engine::Vector2 start{kOpenSeaX, kOpenSeaZ};
  EXPECT_NEAR(SpeedBoostManager::LandAhead(mask, start, north, 5000), kCoastNorthZ - kOpenSeaZ, mask.cellSize());
  EXPECT_EQ(SpeedBoostManager::LandAhead(mask, start, north, 1000), 1000);
  EXPECT_EQ(SpeedBoostManager::LandAhead(mask, start, -north, 0), 0);
  EXPECT_NEAR(SpeedBoostManager::LandAhead(mask, {LandMask::kMinX + 100, -3000}, {-1, 0}, 5000), 100,
              mask.cellSize()) << "the map's western edge, out in the Atlantic";
  const std::shared_ptr<LandMask> missing = LandMask::Load("WorldMap/no_such_mask");
  EXPECT_EQ(SpeedBoostManager::LandAhead(*missing, start, north, 5000), 5000);
}

}  // namespace
