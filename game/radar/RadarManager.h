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
#include "game/world/ports/PortProperties.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class PortNameTag;

// The round radar of the driving interface: a heading-up chart of the sea around the
// ship with a pin for every place, the destination in gold with an arrow toward it
// while it lies beyond the arrow, a sweeping scan line, and the destination's name and
// distance. It also announces arrival: the first time the ship comes within
// `portLimitinKm` of the destination berth it raises onPortLimitReached.
class RadarManager : public engine::Component {
 public:
  static inline engine::Event<> onPortLimitReached;
  static void TriggerPortLimitReachedEvent() { onPortLimitReached.Invoke(); }

  // Where a berth of a place is; during a voyage the voyage controller answers.
  using BerthLookup = std::function<engine::Transform*(AllPorts)>;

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
  float zoomVal = 0.5f;
  float minZoomVal = 0.5f, maxZoomVal = 2;
  static constexpr float kPortLimit = 200;
  static constexpr float kScanSecondsPerTurn = 3;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  // Without a voyage controller (showcases, tests) the radar reads these instead.
  void SetSources(engine::Transform* boat, engine::Transform* map, PortProperties ports, BerthLookup berths);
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
  void SetPinLook(engine::GameObject* pin, bool destination);
  const PortSettings* Place(const std::string& name) const;
  float ChartToScreen() const;
  float Heading() const;

  PortProperties portsProperties;
  BerthLookup berthLookup;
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
