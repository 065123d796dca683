/*
 * Feeds the radar a made-up ship, map and set of berths, then steers the ship. Update waits until
 * the interface offers a radar and calls Begin once; radar_ being set marks that the setup is
 * done. From the next frame on, Update moves the ship and the radar reads its transform.
 */
#include "game/radar/RadarDemo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/controls/InGameInterface.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/radar/RadarManager.h"

REGISTER_COMPONENT(RadarDemo);

void RadarDemo::Fields(engine::FieldVisitor& v) {
  v.Field("destination", destination);
  v.Field("start", start);
  v.Field("heading", heading);
  v.Field("speed", speed);
}

void RadarDemo::Begin(RadarManager& radar) {
  radar_ = &radar;
  engine::GameObject* map = engine::GameObject::Find("WorldMap");
  if (!map) map = engine::GameObject::Create("WorldMap");
  engine::GameObject* ship = engine::GameObject::Create("DemoShip");
  ship->transform()->SetPosition(start);
  ship->transform()->SetEulerAngles({0, heading, 0});
  ship_ = ship->transform();
  PortProperties ports = PortProperties::Load();
  // One berth a place, where the place is on the map.
  engine::GameObject* berths = engine::GameObject::Create("DemoBerths");
  for (const PortSettings& place : ports.portList) {
    engine::GameObject* berth = engine::GameObject::Create(place.portName, berths->transform());
    // Port positions are relative to the map, so the map's own position is added to get a world
    // position.
    berth->transform()->SetPosition(map->transform()->position() + place.portPosition.position);
  }
  engine::Ref<engine::Transform> holder = berths->transform();
  // Berths are found by the place name they were created with. The lookup holds a Ref and answers
  // null if the holder is gone.
  radar.SetSources(ship_.get(), map->transform(), std::move(ports), [holder](AllPorts port) {
    engine::Transform* all = holder.get();
    return all ? all->Find(EnumName(port)) : nullptr;
  });
  const auto port = ParseEnum<AllPorts>(destination);
  GameManager* manager = GameManager::Instance();
  if (port && manager) manager->GameStatus()->SaveMission(true, *port, 0, 0);
  if (!port) engine::Log::Error("RadarDemo: '" + destination + "' is no place; the radar shows no destination.");
  // Comes after SetSources, because Initialize builds the pins from the port list given there.
  radar.Initialize();
}

void RadarDemo::Update() {
  if (!radar_) {
    engine::GameObject* hud = engine::GameObject::Find("InGameInterface");
    InGameInterface* screen = hud ? hud->GetComponent<InGameInterface>() : nullptr;
    if (screen && screen->radarManager) Begin(*screen->radarManager);
    // The ship starts moving on the frame after Begin, or the search is tried again.
    return;
  }
  engine::Transform* ship = ship_.get();
  if (!ship) return;
  const float t = float(engine::Time::time());
  // The course swings 12 degrees to either side: with heading 20 it runs between 8 and 32, one
  // full swing taking about 16 seconds (2 pi / 0.4).
  const float course = heading + 12 * std::sin(t * 0.4f);
  ship->SetEulerAngles({0, course, 0});
  // Scaled by the frame time, so speed does not depend on the frame rate: 60 units a second over
  // 0.02 s is 1.2 units.
  ship->SetPosition(ship->position() + ship->forward() * (speed * engine::Time::deltaTime()));
}
