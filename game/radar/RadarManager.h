#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/enums/AllPorts.h"
#include "game/radar/RouteProgress.h"
#include "game/world/ports/PortProperties.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class PortNameTag;

// The round radar of the driving interface: a heading-up chart of the sea around the
// ship with a pin for every place, the destination in gold with an arrow toward its
// berth while that lies beyond the arrow, a sweeping scan line, and the destination's
// name and distance still to sail by sea. It also announces arrival: the first time the
// ship comes within `portLimitinKm` of the destination berth it raises onPortLimitReached.
// Its ranges reach down to the harbour: the nearest harbour's quays and breakwaters and a
// pin on the berth show at close range, and after arrival it zooms in on its own as the
// berth nears, until the player zooms by hand.
class RadarManager : public engine::Component {
 public:
  static inline engine::Event<> onPortLimitReached;
  static void TriggerPortLimitReachedEvent() { onPortLimitReached.Invoke(); }

  // Where a berth of a place is; during a voyage the voyage controller answers.
  using BerthLookup = std::function<engine::Transform*(AllPorts)>;
  // The sea routes into a place, each running toward it, on the map.
  using RouteLookup = std::function<std::vector<std::vector<engine::Vector2>>(const std::string&)>;

  // Authored on the interface template.
  std::string pinTemplate = "Interfaces/RadarPin";
  engine::Ref<engine::Transform> pinsHolder;  // hidden anchors, inside the chart
  engine::Ref<engine::Transform> radarScan;
  engine::Ref<engine::Transform> radarDestination;  // its first child is the arrow tip
  engine::Ref<engine::Transform> playerOnRadar;
  engine::Ref<engine::Transform> scrollRectMap;
  engine::Ref<engine::Transform> zoomMap;
  // Turns with the chart so its letters keep pointing at north, east, south and west.
  engine::Ref<engine::Transform> compassCard;
  engine::Ref<engine::Transform> berthPin;       // outside the zoom node, kept on the berth
  engine::Ref<engine::Transform> harbourHolder;  // inside the chart, under the pins
  engine::Color harbourColor{0.85f, 0.8f, 0.66f, 1};
  engine::Ref<engine::ui::Text> distanceToDetinationText;
  engine::Ref<engine::ui::Text> rangeText;
  std::string normalPinSprite, destinationPinSprite, normalOilRigSprite, destinationOilRigSprite;
  std::string tagSprite;
  engine::Color normalPinColor = engine::Color::White();
  engine::Color oilRigPinColor = engine::Color::White();
  engine::Color destinationPinColor{0.95f, 0.69f, 0.2f, 1};
  // Radius of the visible disc, interface units.
  float screenRadius = 134;

  float mapWidth = 4150, mapHeight = 2048;
  engine::Vector2 gridWorldSize{40000, 20000};
  float timeToRefresh = 0.1f;
  // Each zoom step doubles or halves the scale: from about 230 NM down to about 1 NM.
  float zoomVal = 2;
  float minZoomVal = 0.5f, maxZoomVal = 128;
  static constexpr float kPortLimit = 200;
  static constexpr float kScanSecondsPerTurn = 3;
  // The harbour of the nearest place is drawn while the ship is this near its point.
  static constexpr float kHarbourReach = 400;
  // Zooming in on its own keeps the berth within this share of the range.
  static constexpr float kBerthInRange = 0.67f;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  // Without a voyage controller (showcases, tests) the radar reads these instead.
  // Without routes the distance shown is the straight line.
  void SetSources(engine::Transform* boat, engine::Transform* map, PortProperties ports, BerthLookup berths,
                  RouteLookup routes = {});
  void Initialize();
  void Refresh();
  void ZoomMap(int val);
  void RemoveDestinationImage();

  engine::Vector3 CalculatePortMapPosition(const PortSettings& port) const;
  engine::Vector3 CalculateBoatMapPosition() const;
  // Degrees about the vertical, positive clockwise seen from above, from `forward` to `to`.
  static float SignedAngle(const engine::Vector3& forward, const engine::Vector3& to);

  engine::Transform* BoatTransform();
  bool initialized() const { return initialized_; }
  bool portLimitReached() const { return portLimitReached_; }
  float distanceToDestination() const { return distanceToDestination_; }
  float zoom() const;
  // Radius the disc covers, world units.
  float RangeInWorldUnits() const;
  engine::GameObject* destinationPort() const { return destinationPort_.get(); }
  // The place whose harbour is drawn, or empty.
  const std::string& harbourShown() const { return harbourShown_; }
  const std::vector<engine::Ref<engine::GameObject>>& portListObjectsOverlay() const { return overlay_; }

 private:
  void TakeSources();
  void BuildPins();
  void ClearPins();
  void MovePinsOntoAnchors();
  void UpdateChart();
  void UpdateDestinationPin();
  void UpdateDistanceAndArrival();
  void SetArrowShown(bool shown);
  void SetDistanceText(const std::string& text);
  void UpdateRangeText();
  void SetZoom(float scale);
  void ZoomTowardBerth(float distance);
  void UpdateBerthPin();
  void UpdateHarbourPlan();
  void DrawHarbour(const PortSettings& place);
  // A world position on the map (x east, y north), as the routes and places are.
  engine::Vector2 OnMap(const engine::Vector3& world) const;
  // Tenths below ten units, so the last mile of a harbour still counts down.
  static std::string DistanceText(float km);
  void SetPinLook(engine::GameObject* pin, bool destination);
  const PortSettings* Place(const std::string& name) const;
  float ChartToScreen() const;
  float Heading() const;

  PortProperties portsProperties;
  BerthLookup berthLookup;
  RouteLookup routeLookup;
  RouteProgress route_;
  engine::Ref<engine::Transform> berthAnchor_;
  std::string harbourShown_;
  bool zoomedByHand_ = false;
  engine::Ref<engine::Transform> boatTransform, mapTransform;
  std::vector<engine::Ref<engine::Transform>> anchors_;
  std::vector<engine::Ref<engine::GameObject>> overlay_;
  engine::Ref<engine::GameObject> destinationPort_;
  engine::Ref<engine::Transform> destinationPortTransform_;
  std::string missingDestination_;  // reported once, not at every refresh
  float mapXScale = 0, mapYScale = 0;
  float elapsedTimeToRefresh = 0;
  float distanceToDestination_ = 0;
  float scanAngle_ = 0;
  bool portLimitReached_ = false;
  bool initialized_ = false;
};
