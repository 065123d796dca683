#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/core/enums/QualityLevel.h"
#include "game/world/ports/PortDistance.h"
#include "game/world/ports/PortGraphics.h"
#include "game/world/ports/PortProperties.h"
#include "game/world/ports/ReferencePoint.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The places of the sea: their points under the world map, their buildings streamed in
// and out by distance, the berth marker of the destination and the mission markers.
class PortsManager : public engine::Component {
 public:
  static constexpr float kRigRangeFactor = 2;
  static constexpr float kFarAway = 100000;

  float distanceToShowPort = 500;
  float distanceToHidePort = 600;
  float minDistance = 0;
  float oldDistance = kFarAway;
  bool isArriving = true;
  // The detail level buildings load at; none: the player's setting.
  std::optional<QualityLevel> qualityOverride;

  void Initialize(engine::Transform* ground, engine::Transform* botParent);
  // Builds the points of the given places under `ground`.
  void Initialize(engine::Transform* ground, PortProperties properties);
  void UpdatePorts(engine::Vector3 boatPosition);

  CountryName GetCountry(AllPorts port) const;
  float GetDistanceToClosestPort() const { return minDistance; }
  bool IsArriving() const { return isArriving; }

  void UpdateParking(AllPorts portName);
  void DestroyParkingSpot(AllPorts portName);
  void UpdateSelectMissionSpots(AllPorts portName);
  void DestoryPort(AllPorts port);

  static float CalculateDistance(engine::Vector3 boatPos, engine::Vector3 portPos);
  // Nearest to the ship (or to `from`), measured to the place's own point; ties go to
  // the place listed first.
  AllPorts GetClosestPortName() const { return GetClosestPortName(BoatPosition()); }
  AllPorts GetClosestPortName(engine::Vector3 from) const;

  engine::Transform* GetPortTransform(AllPorts port) const { return Find(allPorts, port); }
  engine::Transform* GetParkingTransform(AllPorts port) const { return Find(allParkings, port); }
  engine::Transform* GetStartTransform(AllPorts port) const { return Find(allStartPoints, port); }
  engine::Transform* GetFuelTransform(AllPorts port) const { return Find(allFuels, port); }
  engine::Transform* GetRepairTransform(AllPorts port) const { return Find(allRepairs, port); }
  engine::Transform* GetSelectMissionTransform(AllPorts port) const { return Find(allSelectMissionPoint, port); }
  engine::Transform* GetSOSTransform(AllPorts port) const { return Find(allSosPoint, port); }

  const std::vector<ReferencePoint>& GetAllPorts() const { return allPorts; }
  const PortProperties& GetPortsList() const { return portProperties; }
  bool IsLoaded(AllPorts port) const;
  // Within the distance at which the place is shown (and its berth marker placed).
  bool IsInRange(AllPorts port) const;

  // The layout lists a detail level builds, in building order.
  static std::vector<const std::vector<Building>*> ListsFor(const PortGraphics& layout, QualityLevel level);

 private:
  engine::Routine LoadPort(size_t index, int ticket);
  engine::Routine PlaceMarker(engine::Ref<engine::Transform> point, const char* templatePath, AllPorts place);
  void BuildLayout(const ReferencePoint& place, const PortGraphics& layout);
  void AddPoint(std::vector<ReferencePoint>& list, engine::Transform* place, const PortSettings& settings,
                const SerializableTransform& point, const char* suffix);
  QualityLevel CurrentQuality() const;
  engine::Vector3 BoatPosition() const;
  static engine::Transform* Find(const std::vector<ReferencePoint>& list, AllPorts port);
  static engine::Transform* FirstChild(engine::Transform* point);
  static void DestroyFirstChild(engine::Transform* point);

  PortProperties portProperties;
  std::optional<PortGraphics> portBuildings;
  engine::Ref<engine::Transform> portsHolder;
  std::vector<ReferencePoint> allPorts;
  std::vector<ReferencePoint> allParkings, allFuels, allRepairs, allSosPoint, allStartPoints,
      allSelectMissionPoint;
  std::vector<int> loadTickets;  // a place's pending load is stale once its ticket moved on
};
