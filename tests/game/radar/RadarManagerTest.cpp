/*
 * Tests the driving interface's radar with a ship, map and berths that the tests place themselves.
 * Start lays out the places, optionally saves a job to one of them and initializes the radar; Sail
 * moves the ship and refreshes it. The checks then read pins, arrow, text and zoom in the disc's
 * own units, so they do not depend on where the interface sits on screen. Ten world units make a
 * kilometre, and headings run clockwise from +z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/controls/InGameInterface.h"
#include "game/core/GeneralFunctions.h"
#include "game/radar/RadarManager.h"
#include "game/world/terrain/SeaRoutes.h"
#include "support/GameFixture.h"

namespace {

using engine::Vector3;

constexpr float kDegToRad = 0.017453293f;

// An offset on the water: 0 degrees is +z and 90 degrees is +x, the same sense in which the ship's
// heading turns.
Vector3 Bearing(float degrees, float distance) {
  return {std::sin(degrees * kDegToRad) * distance, 0, std::cos(degrees * kDegToRad) * distance};
}

// The radar of the real driving interface, fed by a ship, a map and berths of our own.
class RadarManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    hud = BootWithDrivingInterface();
    // The pointers below depend on this; a failed assertion leaves SetUp before they are used.
    ASSERT_TRUE(hud && hud->radarManager);
    radar = hud->radarManager.get();
    ship = engine::GameObject::Create("Ship")->transform();
    map = engine::GameObject::Create("WorldMap")->transform();
    // Away from the origin, so that mixing up map and world positions shows as an error.
    map->SetPosition({500, 0, -300});
  }
  void TearDown() override {
    // The event is static, while handlers refer to variables of one test, so none may remain for
    // the next.
    RadarManager::onPortLimitReached.RemoveAll(this);
    GameFixture::TearDown();
  }

  // Places at the given world positions, each with its berth on the place itself.
  void Start(const std::map<AllPorts, Vector3>& places, AllPorts* destination = nullptr) {
    PortProperties ports;
    for (const auto& [port, world] : places) {
      PortSettings place;
      place.portName = std::string(EnumName(port));
      // The port list holds positions relative to the map, the berths hold world positions, so
      // both end up at the same point.
      place.portPosition.position = world - map->position();
      place.oilRig = port == AllPorts::Europa;
      ports.portList.push_back(place);
      engine::Transform* berth = engine::GameObject::Create(place.portName + "Berth")->transform();
      berth->SetPosition(world);
      berths[port] = berth;
    }
    // The lookup reads the berths when the radar asks for them and gives null for a place without
    // one.
    radar->SetSources(ship, map, ports, [this](AllPorts port) { return berths.count(port) ? berths[port] : nullptr; });
    // The job has to be saved before Initialize, which takes the destination from the player's
    // status.
    if (destination) Status().SaveMission(true, *destination, 100, 10);
    radar->Initialize();
  }

  void Sail(const Vector3& at, float heading) {
    ship->SetPosition(at);
    ship->SetEulerAngles({0, heading, 0});
    // Refreshes by hand, so the radar reflects the new position without a frame being run.
    radar->Refresh();
  }

  engine::Transform* Frame() const { return radar->playerOnRadar->parent(); }
  // Where a pin shows, in disc units from the ship's mark.
  engine::Vector2 OnDisc(const engine::Transform* t) const {
    // Both points are taken into the parent's space before subtracting, which removes the
    // interface's scale and rotation; depth is dropped.
    const Vector3 p = Frame()->InverseTransformPoint(t->position()) -
                      Frame()->InverseTransformPoint(radar->playerOnRadar->position());
    return {p.x, p.y};
  }
  // Null when the place has no pin; the pins carry the names of their ports.
  engine::Transform* Pin(AllPorts port) const {
    for (const auto& pin : radar->portListObjectsOverlay())
      if (pin->name() == EnumName(port)) return pin->transform();
    return nullptr;
  }
  bool ArrowShown() const { return radar->radarDestination->gameObject()->activeSelf(); }
  std::string DistanceText() const { return radar->distanceToDetinationText->text(); }
  // Brings the angle to between -180 and 180, since an engine angle of 300 means the same as -60.
  float ArrowRotation() const { return std::remainder(radar->radarDestination->localEulerAngles().z, 360.0f); }
  // A distance as the player's units show it.
  static std::string Km(float km) {
    return std::to_string(GeneralFunctions::GetDistance(km)) + GeneralFunctions::GetDistanceUnit();
  }

  InGameInterface* hud = nullptr;
  RadarManager* radar = nullptr;
  engine::Transform* ship = nullptr;
  engine::Transform* map = nullptr;
  std::map<AllPorts, engine::Transform*> berths;
};

TEST_F(RadarManagerTest, PlacesTurnWithTheShipSoAheadIsUp) {
  struct Case {
    float heading, relativeBearing, distance;
  };
  const Vector3 at{1000, 0, 2000};
  for (const Case c : {Case{0, 0, 900}, Case{90, 0, 900}, Case{200, 0, 1500}, Case{30, 90, 1200},
                       Case{300, -90, 600}, Case{45, 180, 1000}}) {
    SCOPED_TRACE("heading " + std::to_string(c.heading) + " bearing " + std::to_string(c.relativeBearing));
    // The place is set at heading plus relative bearing, so the relative one is what the disc must
    // show. Heading 300 with -90 puts it at world bearing 210, and it has to appear on the left.
    Start({{AllPorts::Barcelona, at + Bearing(c.heading + c.relativeBearing, c.distance)}});
    Sail(at, c.heading);
    const engine::Vector2 p = OnDisc(Pin(AllPorts::Barcelona));
    // Screen bearing: 0 up, clockwise positive.
    const float shown = std::atan2(p.x, p.y) / kDegToRad;
    // The difference is wrapped too, so that 180 and -180 count as the same direction.
    EXPECT_NEAR(std::remainder(shown - c.relativeBearing, 360.0f), 0, 1.0f);
    // A place at the full range lies at screenRadius and one at half the range halfway out; the
    // tolerance is 2 percent.
    EXPECT_NEAR(glm::length(p), c.distance / radar->RangeInWorldUnits() * radar->screenRadius,
                0.02f * glm::length(p));
  }
}

TEST_F(RadarManagerTest, FarDestinationShowsTheArrowAlongItsBearingNearOneDoesNot) {
  AllPorts nice = AllPorts::Nice;
  const Vector3 at{-2000, 0, 800};
  // Nice lies at world bearing 70 with the ship heading 10, so 60 degrees to starboard, and 5000
  // units are 500 km. Barcelona is nearer but not the destination, so it must not influence arrow
  // or text.
  Start({{AllPorts::Nice, at + Bearing(10 + 60, 5000)}, {AllPorts::Barcelona, at + Bearing(0, 300)}}, &nice);
  Sail(at, 10);
  EXPECT_TRUE(ArrowShown());
  // Positive rotation about z turns anticlockwise on the screen, hence the minus sign.
  EXPECT_NEAR(ArrowRotation(), -60, 0.01f) << "to starboard turns clockwise";
  // Checks where the arrow's child really lies on the disc, and not just the angle that was set.
  const engine::Vector2 tip = OnDisc(radar->radarDestination->GetChild(0));
  EXPECT_NEAR(std::atan2(tip.x, tip.y) / kDegToRad, 60, 0.5f);
  EXPECT_EQ(DistanceText(), "NICE: " + Km(500));
  EXPECT_EQ(radar->destinationPort(), Pin(AllPorts::Nice)->gameObject());

  Sail(at + Bearing(70, 4600), 70);  // 40 km out, dead ahead, well inside the arrow's reach
  EXPECT_FALSE(ArrowShown());
  EXPECT_NEAR(ArrowRotation(), 0, 0.01f);
  EXPECT_EQ(DistanceText(), "NICE: " + Km(40));
}

TEST_F(RadarManagerTest, WithoutAFindableDestinationTheTextIsADash) {
  struct Case {
    const char* name;
    bool job;
    AllPorts port;
  };
  for (const Case c : {Case{"no job", false, AllPorts::Nice}, Case{"not on the radar", true, AllPorts::Venice}}) {
    SCOPED_TRACE(c.name);
    engine::Log::Clear();
    // Start is called without a destination, so it leaves this job as saved.
    Status().SaveMission(c.job, c.port, 0, 0);
    Start({{AllPorts::Nice, {0, 0, 3000}}});
    // Several refreshes, because the missing pin must be logged once and not each time.
    for (int i = 0; i < 3; ++i) Sail({0, 0, 0}, 0);
    EXPECT_EQ(DistanceText(), "-");
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(radar->destinationPort());
    EXPECT_EQ(LoggedCount("the destination 'Venice' has no pin"), c.job ? 1 : 0);
  }
}

TEST_F(RadarManagerTest, ArrivalIsAnnouncedOncePerApproach) {
  int raised = 0;
  RadarManager::onPortLimitReached.Add(this, std::function<void()>([&raised] { ++raised; }));
  AllPorts nice = AllPorts::Nice;
  Start({{AllPorts::Nice, {-500, 0, -100}}}, &nice);
  const Vector3 berth{-500, 0, -100};
  // The limit is 200 units from the berth, which is 20 km, and the boundary itself counts as
  // arrived.
  Sail(berth + Vector3{0, 0, -200.02f}, 0);
  EXPECT_EQ(raised, 0) << "just outside the limit";
  Sail(berth + Vector3{0, 0, -200}, 0);
  EXPECT_EQ(raised, 1) << "exactly at the limit";
  Sail(berth + Vector3{0, 0, -50}, 0);
  // Leaving the limit and coming back in must not announce the same job a second time.
  Sail(berth + Vector3{0, 0, -500}, 0);
  Sail(berth + Vector3{0, 0, -100}, 0);
  EXPECT_EQ(raised, 1) << "once per job";

  // Clearing the destination also arms the announcement again. The saved job still names Nice, so
  // the next refresh inside the limit raises the event.
  radar->RemoveDestinationImage();
  EXPECT_FALSE(radar->destinationPort());
  Sail(berth + Vector3{0, 0, -150}, 0);
  EXPECT_EQ(raised, 2) << "the next job to the same place is announced again";

  // Reloaded after the docking mode was chosen: the arrival was already handled.
  Status().SetDockingMode(DockingMode::Captain);
  radar->Initialize();
  Sail(berth + Vector3{0, 0, -100}, 0);
  EXPECT_EQ(raised, 2);
}

TEST_F(RadarManagerTest, ZoomButtonsStepWithinLimitsAndPinsKeepTheirSize) {
  Start({{AllPorts::Barcelona, {0, 0, 0}}});
  engine::Transform* pin = Pin(AllPorts::Barcelona);
  // The scale in the world, which includes the zoom of the parents; it is compared again once all
  // the zooming is done.
  const float pinScale = pin->lossyScale().x;
  // Goes through the interface's click handling, so the wiring of the buttons is tested along with
  // the radar.
  const auto press = [this](const char* button) { hud->PerformClickActions(engine::GameObject::Find(button), -1); };
  ASSERT_FLOAT_EQ(radar->zoom(), 1);
  const float range = radar->RangeInWorldUnits();
  // Seven presses double the zoom from 1 to 128; the eighth must change nothing.
  for (float expected : {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 128.f, 128.f}) {
    press("ZoomInButton");
    EXPECT_FLOAT_EQ(radar->zoom(), expected);
  }
  // Down to harbour scale: about a nautical mile (1.852 km) across the disc's radius.
  EXPECT_FLOAT_EQ(radar->RangeInWorldUnits(), range / 128);
  EXPECT_LT(radar->RangeInWorldUnits() / 10, 1.852f * 1.1f);
  EXPECT_EQ(radar->rangeText->text(), "RANGE 0.8 NM");
  // Eight presses halve it from 128 to 0.5, and the ninth stays there.
  for (float expected : {64.f, 32.f, 16.f, 8.f, 4.f, 2.f, 1.f, 0.5f, 0.5f}) {
    press("ZoomOutButton");
    EXPECT_FLOAT_EQ(radar->zoom(), expected);
  }
  EXPECT_FLOAT_EQ(pin->lossyScale().x, pinScale);
}

// Rome lies on the Tyrrhenian side, the rig Carrack in the Adriatic: the way is round the boot.
TEST_F(RadarManagerTest, DistanceLeftGoesBySeaUntilTheBerthIsNear) {
  // With the map at the origin, positions from the port list can be used as world positions.
  map->SetPosition({0, 0, 0});
  PortProperties ports = PortProperties::Load();
  const auto at = [&ports](const char* name) {
    for (const PortSettings& place : ports.portList)
      if (place.portName == name) return place.portPosition.position;
    // A name that is not in the list gives the origin.
    return Vector3{};
  };
  const Vector3 carrack = at("Carrack");
  engine::Transform* berth = engine::GameObject::Create("CarrackBerth")->transform();
  berth->SetPosition(carrack);
  // The last argument supplies the sea route into a place. Without it, as in the other tests, the
  // radar has only the straight line.
  radar->SetSources(ship, map, ports, [berth](AllPorts port) { return port == AllPorts::Carrack ? berth : nullptr; },
                    [](const std::string& place) { return SeaRoutes::Get().Into(place); });
  Status().SaveMission(true, AllPorts::Carrack, 100, 10);
  radar->Initialize();

  Sail(at("Rome"), 90);
  // Route lengths are in world units, so a tenth is the distance in kilometres.
  const float bySea = *SeaRoutes::Get().Distance("Rome", "Carrack") / 10;
  EXPECT_NEAR(radar->distanceToDestination(), bySea, bySea * 0.02f);
  // The way round is more than four times the straight line, so a straight measurement could not
  // pass by accident.
  EXPECT_GT(radar->distanceToDestination(), 4 * glm::length(carrack - at("Rome")) / 10);
  EXPECT_EQ(DistanceText(), "CARRACK: " + Km(radar->distanceToDestination()));

  // At 150 units the ship is within the port limit and the straight 15 km replaces the route.
  Sail(carrack + Vector3{0, 0, -150}, 0);
  EXPECT_FLOAT_EQ(radar->distanceToDestination(), 15) << "straight once near";
}

TEST_F(RadarManagerTest, FromTheHarbourMouthTheBerthPinAndTheHarbourAreOnTheDisc) {
  AllPorts alicante = AllPorts::Alicante;
  const Vector3 place{-3000, 0, -1500};
  Start({{AllPorts::Alicante, place}}, &alicante);
  engine::Transform* pin = radar->berthPin.get();
  ASSERT_TRUE(pin);
  // At 100 km the berth pin is already up, but neither the zoom nor the harbour drawing has
  // started.
  Sail(place + Vector3{0, 0, -1000}, 0);
  EXPECT_TRUE(pin->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(radar->zoom(), 1) << "no zooming on its own before arrival";
  EXPECT_EQ(radar->harbourShown(), "");

  // Inside the port limit the radar closes in on the berth as it nears, keeping it on the disc.
  float lastZoom = radar->zoom();
  // All four lie inside the 200 unit limit. The last one is 8 units, or 0.8 km, which the distance
  // text below depends on.
  for (float off : {190.f, 90.f, 30.f, 8.f}) {
    SCOPED_TRACE(off);
    Sail(place + Vector3{0, 0, -off}, 0);
    // The zoom has to rise at every step, or the berth would slide into the ship's mark as the
    // distance shrinks.
    EXPECT_GT(radar->zoom(), lastZoom);
    lastZoom = radar->zoom();
    EXPECT_LT(glm::length(OnDisc(pin)), radar->screenRadius);
    // Together with the check above, this keeps the pin between a quarter of the radius and the
    // rim.
    EXPECT_GT(glm::length(OnDisc(pin)), radar->screenRadius * 0.25f) << "not squeezed into the middle";
  }
  EXPECT_EQ(radar->harbourShown(), "Alicante");
  EXPECT_GT(radar->harbourHolder->childCount(), 10) << "quays and breakwaters drawn";
  // 0.8 km to go still counts down, in tenths.
  EXPECT_EQ(DistanceText(), "ALICANTE: 0." + std::to_string(GeneralFunctions::GetDistance(8.0f)) +
                                GeneralFunctions::GetDistanceUnit());

  // Once the player zooms by hand the radar leaves the zoom to them.
  hud->PerformClickActions(engine::GameObject::Find("ZoomOutButton"), -1);
  const float chosen = radar->zoom();
  // Half the last distance, which would have raised the zoom again if the radar were still
  // choosing it.
  Sail(place + Vector3{0, 0, -4}, 0);
  EXPECT_FLOAT_EQ(radar->zoom(), chosen);
}

}  // namespace
