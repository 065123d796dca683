/*
 * Builds a scene object with six named points for each configured place, then loads and removes
 * that place's buildings as the ship moves. Initialize fills lists that share one index per place,
 * and UpdatePorts relies on them. Coming into range flags the place active, starts LoadPort as a
 * coroutine and refreshes the markers; going out destroys the building group and moves the load
 * ticket. UpdateParking and UpdateSelectMissionSpots choose markers from the mission state, and
 * PlaceMarker swaps them in.
 */
#include "game/world/ports/PortsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/SettingsManager.h"
#include "game/docking/ParkingScript.h"
#include "game/voyage/LevelManager.h"
#include "game/world/ports/ServicePoint.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

REGISTER_COMPONENT(PortsManager);

namespace {

// The building group is recognised only by place name plus this suffix: BuildLayout creates it,
// DestoryPort and IsLoaded look it up.
constexpr const char* kParentObjects = "_ParentObjects";

GameStatusTracker* GameStatus() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->GameStatus() : nullptr;
}

std::string PlaceName(AllPorts place) { return std::string(EnumName(place)); }

}  // namespace

void PortsManager::Initialize(Transform* ground, Transform* /*botParent*/) {
  Initialize(ground, PortProperties::Load());
}

void PortsManager::Initialize(Transform* ground, PortProperties properties) {
  portProperties = std::move(properties);
  GameObject* holder = GameObject::Create("Ports", ground);
  portsHolder = holder->transform();
  for (auto* list : {&allPorts, &allParkings, &allFuels, &allRepairs, &allSosPoint, &allStartPoints,
                     &allSelectMissionPoint})
    list->clear();
  for (const PortSettings& settings : portProperties.portList) {
    // Names were checked on loading; the place object carries the place's own name.
    Transform* place = GameObject::Create(settings.portName, holder->transform())->transform();
    TransformRecord::Apply(settings.portPosition, *place, false);
    // Pushed before the AddPoint calls, because AddPoint takes the name for each point from
    // allPorts.back().
    allPorts.push_back({place, *ParseEnum<AllPorts>(settings.portName), false, settings.oilRig});
    AddPoint(allParkings, place, settings, settings.portParking, "_ParkingSpot");
    AddPoint(allFuels, place, settings, settings.portFuel, "_FuelSpot");
    AddPoint(allRepairs, place, settings, settings.portRepair, "_RepairSpot");
    AddPoint(allSosPoint, place, settings, settings.portSos, "_SosSpot");
    AddPoint(allSelectMissionPoint, place, settings, settings.portSelectMission, "_SelectMissionSpot");
    AddPoint(allStartPoints, place, settings, settings.portStart, "_StartSpot");
  }
  loadTickets.assign(allPorts.size(), 0);
}

// Adds one entry to the given list per place, which keeps entry i of each point list on the place
// at allPorts[i]; UpdatePorts depends on that.
void PortsManager::AddPoint(std::vector<ReferencePoint>& list, Transform* place, const PortSettings& settings,
                            const SerializableTransform& point, const char* suffix) {
  Transform* object = GameObject::Create(settings.portName + suffix, place)->transform();
  TransformRecord::Apply(point, *object, false);
  list.push_back({object, allPorts.back().name, false, settings.oilRig});
}

// Showing and hiding use different limits, so a ship lingering near one does not reload the place
// repeatedly. With the default 500 and 600, a place shown at 500 stays until the distance exceeds
// 600; for a rig the factor 2 makes that 1000 and 1200.
void PortsManager::UpdatePorts(Vector3 boatPosition) {
  minDistance = kFarAway;
  for (size_t i = 0; i < allPorts.size(); ++i) {
    ReferencePoint& place = allPorts[i];
    if (!allParkings[i].transform || !allSosPoint[i].transform) continue;
    // A place counts as near by whichever of its berth and rescue point is closer, not by its own
    // origin as in GetClosestPortName.
    const float d = std::min(CalculateDistance(boatPosition, allParkings[i].transform->position()),
                             CalculateDistance(boatPosition, allSosPoint[i].transform->position()));
    minDistance = std::min(minDistance, d);
    const float factor = place.isOilRig ? kRigRangeFactor : 1;
    if (d <= distanceToShowPort * factor && !place.isActive) {
      // Set before the marker calls: UpdateParking asks IsInRange, which reads this flag, and
      // would otherwise place nothing.
      place.isActive = true;
      StartCoroutine(LoadPort(i, ++loadTickets[i]));
      UpdateParking(place.name);
      UpdateSelectMissionSpots(place.name);
      if (LevelManager* level = LevelManager::Instance()) level->ChangeCountryAudioClip(GetCountry(place.name));
    } else if (d > distanceToHidePort * factor && place.isActive) {
      DestoryPort(place.name);
      place.isActive = false;
      // Cancels a load still waiting for its frame: if it was started with ticket 1, the counter
      // is now 2 and LoadPort returns without building.
      ++loadTickets[i];
    }
  }
  isArriving = minDistance < oldDistance;
  oldDistance = minDistance;
}

// Continues a frame after the request, when things may have changed, so the index, the ticket and
// the place transform are checked before anything is built.
engine::Routine PortsManager::LoadPort(size_t index, int ticket) {
  co_await engine::NextFrame{};
  if (index >= allPorts.size() || loadTickets[index] != ticket || !allPorts[index].transform) co_return;
  const ReferencePoint& place = allPorts[index];
  const std::string path = "PortFiles/" + PlaceName(place.name);
  portBuildings = PortGraphics::Load(path);
  if (!portBuildings) {
    engine::Log::Error(PlaceName(place.name) + ": the layout '" + path + "' could not be read; no buildings there");
    co_return;
  }
  BuildLayout(place, *portBuildings);
}

// Fills one group object under the place, so that DestoryPort can remove all of it at once.
// Buildings whose template is missing or cannot be instantiated are skipped and the rest still go
// in.
void PortsManager::BuildLayout(const ReferencePoint& place, const PortGraphics& layout) {
  const std::string placeName = PlaceName(place.name);
  GameObject* parent = GameObject::Create(placeName + kParentObjects, place.transform.get());
  for (const std::vector<Building>* list : ListsFor(layout, CurrentQuality())) {
    for (const Building& building : *list) {
      const auto original = engine::Resources::LoadTemplate("Buildings/" + building.prefabName);
      GameObject* made = original ? engine::Instantiate(*original, parent->transform()) : nullptr;
      if (!made) continue;
      TransformRecord::Apply(building.transform, *made->transform(), true);
      made->SetName(made->name() + "_" + parent->name());
    }
  }
  for (ServicePoint* point : parent->GetComponentsInChildren<ServicePoint>(true)) point->SetPort(place.name);
}

// Levels add up: Low gives two lists, Medium four and High all six, with the low ones first. The
// pointers refer into the layout, which must outlive the result.
std::vector<const std::vector<Building>*> PortsManager::ListsFor(const PortGraphics& layout, QualityLevel level) {
  std::vector<const std::vector<Building>*> lists{&layout.lowBuildings, &layout.lowProps};
  if (level != QualityLevel::Low) lists.insert(lists.end(), {&layout.mediumBuildings, &layout.mediumProps});
  if (level == QualityLevel::High) lists.insert(lists.end(), {&layout.highBuildings, &layout.highProps});
  return lists;
}

QualityLevel PortsManager::CurrentQuality() const {
  if (qualityOverride) return *qualityOverride;
  GameManager* manager = GameManager::Instance();
  return manager ? manager->SettingsManager()->QualityLevel() : QualityLevel::Medium;
}

// Removes just the building group; markers, the active flag and the ticket stay as they are. Does
// nothing for an unknown place or one with no group.
void PortsManager::DestoryPort(AllPorts port) {
  Transform* place = GetPortTransform(port);
  if (!place) return;
  if (Transform* buildings = place->Find(PlaceName(port) + kParentObjects)) engine::Destroy(buildings->gameObject());
}

bool PortsManager::IsInRange(AllPorts port) const {
  for (const ReferencePoint& place : allPorts)
    if (place.name == port) return place.isActive;
  return false;
}

// Can be false while IsInRange is true, since LoadPort builds a frame later and may fail to read
// the layout.
bool PortsManager::IsLoaded(AllPorts port) const {
  Transform* place = GetPortTransform(port);
  const Transform* buildings = place ? place->Find(PlaceName(port) + kParentObjects) : nullptr;
  return engine::IsAlive(buildings);
}

CountryName PortsManager::GetCountry(AllPorts port) const {
  for (const PortSettings& settings : portProperties.portList)
    if (settings.portName == EnumName(port)) return settings.country;
  return CountryName::None;
}

void PortsManager::UpdateParking(AllPorts portName) {
  GameStatusTracker* status = GameStatus();
  const bool destination = status && status->ActiveMission() && status->GetDestinationPort() == EnumName(portName);
  if (!destination) {
    DestroyParkingSpot(portName);
    return;
  }
  // A place out of range gets its marker when it comes into range.
  if (!IsInRange(portName)) return;
  if (Transform* berth = GetParkingTransform(portName))
    StartCoroutine(PlaceMarker(berth, "ParkingSpaces/ParkingSpot", portName));
}

void PortsManager::DestroyParkingSpot(AllPorts portName) { DestroyFirstChild(GetParkingTransform(portName)); }

// The mission marker is the reverse of the berth marker: an active mission removes it, and no
// mission, or no status at all, places it. Range is not checked here.
void PortsManager::UpdateSelectMissionSpots(AllPorts portName) {
  GameStatusTracker* status = GameStatus();
  Transform* point = GetSelectMissionTransform(portName);
  if (status && status->ActiveMission())
    DestroyFirstChild(point);
  else if (point)
    StartCoroutine(PlaceMarker(point, "Utils/SelectMissionPoint", portName));
}

// The point is a Ref and is tested after the wait, as it may die during that frame. templatePath
// stays a bare pointer across the wait, so it must outlive it; both callers pass literals.
engine::Routine PortsManager::PlaceMarker(engine::Ref<Transform> point, const char* templatePath, AllPorts place) {
  if (FirstChild(point.get())) {
    DestroyFirstChild(point.get());
    co_await engine::NextFrame{};
  }
  const auto original = engine::Resources::LoadTemplate(templatePath);
  if (!point || !original) co_return;
  GameObject* marker = engine::Instantiate(*original, point.get());
  if (!marker) co_return;
  marker->SetName(marker->name() + "_" + PlaceName(place));
  marker->transform()->SetLocalPosition({0, 0, 0});
  // Puts the marker at world height 0 whatever the height of its point, keeping x and z.
  Vector3 world = marker->transform()->position();
  world.y = 0;
  marker->transform()->SetPosition(world);
  // Identity rotation, so the marker takes the heading of its point.
  marker->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  // A berth fits the ship that is to dock in it.
  if (auto* berth = marker->GetComponent<ParkingScript>())
    if (LevelManager* level = LevelManager::Instance()) berth->ScaleParkingSpot(level->GetBoatWidth(), level->GetBoatHeight());
  for (ServicePoint* service : marker->GetComponentsInChildren<ServicePoint>(true)) service->SetPort(place);
}

float PortsManager::CalculateDistance(Vector3 boatPos, Vector3 portPos) { return glm::distance(boatPos, portPos); }

AllPorts PortsManager::GetClosestPortName(Vector3 from) const {
  std::vector<PortDistance> distances;
  for (const ReferencePoint& place : allPorts)
    if (place.transform) distances.push_back({place.name, CalculateDistance(from, place.transform->position())});
  std::stable_sort(distances.begin(), distances.end(),
                   [](const PortDistance& a, const PortDistance& b) { return a.distance < b.distance; });
  return distances.empty() ? AllPorts::Alexandria : distances.front().name;
}

Vector3 PortsManager::BoatPosition() const {
  LevelManager* level = LevelManager::Instance();
  return level ? level->GetBoatPosition() : Vector3{0, 0, 0};
}

Transform* PortsManager::Find(const std::vector<ReferencePoint>& list, AllPorts port) {
  for (const ReferencePoint& point : list)
    if (point.name == port) return point.transform.get();
  return nullptr;
}

// Passes over children that are no longer alive, so a marker already destroyed is not taken for a
// current one; a null point gives null.
Transform* PortsManager::FirstChild(Transform* point) {
  if (!point) return nullptr;
  for (int i = 0; i < point->childCount(); ++i)
    if (Transform* child = point->GetChild(i); engine::IsAlive(child)) return child;
  return nullptr;
}

void PortsManager::DestroyFirstChild(Transform* point) {
  if (Transform* child = FirstChild(point)) engine::Destroy(child->gameObject());
}
