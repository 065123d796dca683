/*
 * Draws a radar with the ship fixed at the centre and its heading up, by scrolling, turning and
 * scaling a chart beneath it. Initialize must run before Update or Refresh have any effect; it
 * takes the sources and builds the pins. Update spins the scan line and calls Refresh at
 * intervals. Refresh moves the chart first, because the visible pins copy their positions from
 * hidden anchors that ride on it. World units become chart units through mapXScale and mapYScale,
 * and the zoom node's scale comes on top.
 */
#include "game/radar/RadarManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/GeneralFunctions.h"
#include "game/core/enums/DockingMode.h"
#include "game/text/TextIds.h"
#include "game/text/TextLoaderManager.h"
#include "game/radar/HarbourPlan.h"
#include "game/voyage/LevelManager.h"
#include "game/world/ports/PortNameTag.h"
#include "game/world/terrain/SeaRoutes.h"

REGISTER_COMPONENT(RadarManager);

using engine::Vector3;

namespace {

// Replaces the local rotation rather than adding to it, so callers pass the full angle. Positive
// degrees turn counter-clockwise on the disc.
void RotateAboutViewAxis(engine::Transform* t, float degrees) {
  if (t) t->SetLocalEulerAngles({0, 0, degrees});
}

float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

void RadarManager::Fields(engine::FieldVisitor& v) {
  v.Field("pinTemplate", pinTemplate);
  v.Field("pinsHolder", pinsHolder);
  v.Field("radarScan", radarScan);
  v.Field("radarDestination", radarDestination);
  v.Field("playerOnRadar", playerOnRadar);
  v.Field("scrollRectMap", scrollRectMap);
  v.Field("zoomMap", zoomMap);
  v.Field("compassCard", compassCard);
  v.Field("berthPin", berthPin);
  v.Field("harbourHolder", harbourHolder);
  v.Field("harbourColor", harbourColor);
  v.Field("distanceToDetinationText", distanceToDetinationText);
  v.Field("rangeText", rangeText);
  v.Field("normalPinSprite", normalPinSprite);
  v.Field("destinationPinSprite", destinationPinSprite);
  v.Field("normalOilRigSprite", normalOilRigSprite);
  v.Field("destinationOilRigSprite", destinationOilRigSprite);
  v.Field("tagSprite", tagSprite);
  v.Field("normalPinColor", normalPinColor);
  v.Field("oilRigPinColor", oilRigPinColor);
  v.Field("destinationPinColor", destinationPinColor);
  v.Field("screenRadius", screenRadius);
  v.Field("mapWidth", mapWidth);
  v.Field("mapHeight", mapHeight);
  v.Field("gridWorldSize", gridWorldSize);
  v.Field("timeToRefresh", timeToRefresh);
  v.Field("zoomVal", zoomVal);
  v.Field("minZoomVal", minZoomVal);
  v.Field("maxZoomVal", maxZoomVal);
}

// Stores the sources and builds nothing; Initialize has to follow. When a LevelManager exists,
// TakeSources replaces the boat and map given here, and also the ports if the level has a list.
void RadarManager::SetSources(engine::Transform* boat, engine::Transform* map, PortProperties ports,
                              BerthLookup berths, RouteLookup routes) {
  boatTransform = boat;
  mapTransform = map;
  portsProperties = std::move(ports);
  berthLookup = std::move(berths);
  routeLookup = std::move(routes);
}

void RadarManager::Initialize() {
  // Chart units for one world unit: a mapWidth of 2000 over a grid of 10000 gives 0.2, so 500
  // world units span 100 on the chart. A grid size of zero gives scale 0 instead of a division by
  // zero.
  mapXScale = gridWorldSize.x != 0 ? mapWidth / gridWorldSize.x : 0;
  mapYScale = gridWorldSize.y != 0 ? mapHeight / gridWorldSize.y : 0;
  // Starts with the interval already used up, so the first running Update refreshes without
  // waiting.
  elapsedTimeToRefresh = timeToRefresh;
  // Must come before BuildPins, which makes one pin for each place in the list taken here.
  TakeSources();
  // A docking mode already chosen for this job means the arrival was announced before a reload.
  GameStatusTracker* status = GameManager::Status();
  portLimitReached_ = status && status->DockingMode() != DockingMode::None;
  destinationPort_ = {};
  destinationPortTransform_ = {};
  route_.Clear();
  // Forgotten together with the shapes that ClearPins removes; otherwise UpdateHarbourPlan would
  // take the harbour as still drawn.
  harbourShown_.clear();
  ClearPins();
  BuildPins();
  initialized_ = true;
  UpdateRangeText();
}

void RadarManager::TakeSources() {
  if (LevelManager* level = LevelManager::Instance()) {
    if (const PortProperties* ports = level->GetPortList()) portsProperties = *ports;
    boatTransform = level->GetBoatTransform();
    mapTransform = level->GetMapTransform();
    // Berths and routes given by SetSources stay; the voyage's own come with each other.
    if (!berthLookup) {
      berthLookup = [](AllPorts port) {
        LevelManager* voyage = LevelManager::Instance();
        return voyage ? voyage->GetParkingTransform(port) : nullptr;
      };
      routeLookup = [](const std::string& place) { return SeaRoutes::Get().Into(place); };
    }
  }
  // Without a list from the voyage or from SetSources, the ports are loaded from the game's own
  // data.
  if (portsProperties.portList.empty()) portsProperties = PortProperties::Load();
}

// Asks the level again while the boat is missing, since it may appear after Initialize. Refresh
// calls this for that effect; the steps after it read boatTransform directly.
engine::Transform* RadarManager::BoatTransform() {
  if (!boatTransform)
    if (LevelManager* level = LevelManager::Instance()) boatTransform = level->GetBoatTransform();
  return boatTransform.get();
}

void RadarManager::ClearPins() {
  for (auto& anchor : anchors_)
    if (anchor) engine::Destroy(anchor->gameObject());
  for (auto& pin : overlay_)
    if (pin) engine::Destroy(pin.get());
  anchors_.clear();
  overlay_.clear();
  if (berthAnchor_) engine::Destroy(berthAnchor_->gameObject());
  // Counts down from the last child, so the indexes still to visit stay right even if a removed
  // child leaves the list at once.
  if (auto* holder = harbourHolder.get())
    for (int i = holder->childCount(); i-- > 0;) engine::Destroy(holder->GetChild(i)->gameObject());
}

// Fills anchors_ and overlay_ side by side: entry i of both belongs to the same place, which
// MovePinsOntoAnchors relies on. With a missing template or node both stay empty, and the radar
// still runs without places.
void RadarManager::BuildPins() {
  engine::Transform* overlayParent = zoomMap ? zoomMap->parent() : nullptr;
  auto pin = engine::Resources::LoadTemplate(pinTemplate);
  if (!pin || !pinsHolder || !overlayParent) {
    engine::Log::Error("RadarManager: no pin template '" + pinTemplate + "', pin holder or zoom node; the radar "
                       "shows no places.");
    return;
  }
  for (const PortSettings& place : portsProperties.portList) {
    // Hidden anchors ride with the chart's scroll, zoom and turn; the visible pins sit
    // outside the zoom node, so they stay upright and keep their size.
    engine::GameObject* anchor = engine::GameObject::Create(place.portName, pinsHolder.get());
    anchor->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({0, 0});
    anchor->transform()->SetLocalPosition(CalculatePortMapPosition(place));
    // Inactive, so it draws nothing; its transform still gives the position the pin needs.
    anchor->SetActive(false);
    anchors_.emplace_back(anchor->transform());
    engine::GameObject* shown = engine::Instantiate(*pin, overlayParent);
    // The place name on the pin is the key by which SetPinLook and UpdateDestinationPin find it
    // later.
    shown->SetName(place.portName);
    shown->transform()->SetLocalScale({1, 1, 1});
    shown->SetActive(true);
    SetPinLook(shown, false);
    overlay_.emplace_back(shown);
  }
  // One anchor for the berth, placed by UpdateBerthPin, so that the berth pin can follow the chart
  // as the port pins do.
  engine::GameObject* berth = engine::GameObject::Create("BerthAnchor", pinsHolder.get());
  berth->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({0, 0});
  berth->SetActive(false);
  berthAnchor_ = berth->transform();
}

const PortSettings* RadarManager::Place(const std::string& name) const {
  for (const PortSettings& place : portsProperties.portList)
    if (place.portName == name) return &place;
  return nullptr;
}

// Gives a pin its normal or destination look, finding the place through the pin's name. A null
// pin, a pin without a tag or an unknown name is left unchanged.
void RadarManager::SetPinLook(engine::GameObject* pin, bool destination) {
  auto* tag = pin ? pin->GetComponent<PortNameTag>() : nullptr;
  const PortSettings* place = pin ? Place(pin->name()) : nullptr;
  if (!tag || !place) return;
  const std::string& sprite = place->oilRig ? (destination ? destinationOilRigSprite : normalOilRigSprite)
                                            : (destination ? destinationPinSprite : normalPinSprite);
  // Destination wins over oil rig in the colour, while the sprite above differs for all four
  // combinations.
  const engine::Color& color = destination ? destinationPinColor : place->oilRig ? oilRigPinColor : normalPinColor;
  tag->SetPortInfo(place->portName, Position::Up, sprite, tagSprite, color, false);
  if (auto* image = tag->pinImage.get()) image->SetColor(color);
  // Moves the pin to the end among its siblings. Returning to the normal look does not undo this,
  // and overlay_ keeps its own order.
  if (destination) pin->transform()->SetAsLastSibling();
}

// Port positions are already relative to the map, so nothing is subtracted here, unlike for the
// boat. World z becomes chart y.
Vector3 RadarManager::CalculatePortMapPosition(const PortSettings& port) const {
  const Vector3& p = port.portPosition.position;
  return {p.x * mapXScale, p.z * mapYScale, 0};
}

// Takes a world position into the map's flat frame, x east and y north, still in world units;
// callers apply the chart scale themselves. Without a map its origin counts as zero.
engine::Vector2 RadarManager::OnMap(const Vector3& world) const {
  const Vector3 map = mapTransform ? mapTransform->position() : Vector3{};
  return {world.x - map.x, world.z - map.z};
}

Vector3 RadarManager::CalculateBoatMapPosition() const {
  const engine::Transform* boat = boatTransform.get();
  if (!boat) return {};
  // Relative to the map's current place, so the speed boost's world shift leaves it be.
  const Vector3 map = mapTransform ? mapTransform->position() : Vector3{};
  const Vector3 ship = boat->position();
  return {(ship.x - map.x) * mapXScale, (ship.z - map.z) * mapYScale, 0};
}

// Angle from forward to the target seen from above, clockwise positive, in -180 to 180 degrees.
// With forward (0, 0, 1) and a target at (1, 0, 0), cross is 1 and dot is 0, giving 90: to the
// right. Height is ignored and the vectors need not be of unit length.
float RadarManager::SignedAngle(const Vector3& forward, const Vector3& to) {
  const float cross = forward.z * to.x - forward.x * to.z;
  const float dot = forward.x * to.x + forward.z * to.z;
  return std::atan2(cross, dot) * engine::Mathf::Rad2Deg;
}

float RadarManager::Heading() const { return boatTransform ? boatTransform->eulerAngles().y : 0.0f; }

void RadarManager::Update() {
  if (!initialized_) return;
  if (LevelManager* level = LevelManager::Instance(); level && level->isPaused) return;
  const float dt = engine::Time::deltaTime();
  // Wrapped into one turn so the angle does not grow without end; -6 becomes 354. This runs on
  // each unpaused frame, so the scan line moves smoothly between refreshes.
  scanAngle_ = engine::Mathf::Repeat(scanAngle_ - 360.0f / kScanSecondsPerTurn * dt, 360.0f);
  RotateAboutViewAxis(radarScan.get(), scanAngle_);
  elapsedTimeToRefresh += dt;
  if (elapsedTimeToRefresh < timeToRefresh) return;
  // Set to zero instead of reduced by the interval, so a long frame leads to one refresh and not
  // to several in a row.
  elapsedTimeToRefresh = 0;
  Refresh();
}

// The order matters: the chart is placed before the pins copy anchor positions, and the
// destination is settled before the berth pin and the distance use it.
void RadarManager::Refresh() {
  if (!initialized_) return;
  BoatTransform();
  UpdateChart();
  UpdateHarbourPlan();
  MovePinsOntoAnchors();
  UpdateDestinationPin();
  UpdateBerthPin();
  UpdateDistanceAndArrival();
}

void RadarManager::UpdateHarbourPlan() {
  engine::Transform* boat = boatTransform.get();
  if (!boat || !harbourHolder) return;
  const engine::Vector2 ship = OnMap(boat->position());
  const PortSettings* nearest = nullptr;
  // Starting from the reach means that a place at that distance or beyond is not taken; the search
  // then keeps the closest one.
  float best = kHarbourReach;
  for (const PortSettings& place : portsProperties.portList) {
    const float d = glm::length(engine::Vector2{place.portPosition.position.x, place.portPosition.position.z} - ship);
    if (d < best) best = d, nearest = &place;
  }
  const std::string name = nearest ? nearest->portName : "";
  // An empty name stands for no harbour. The shapes are rebuilt when the nearest place changes and
  // not on each refresh.
  if (name == harbourShown_) return;
  harbourShown_ = name;
  for (int i = harbourHolder->childCount(); i-- > 0;) engine::Destroy(harbourHolder->GetChild(i)->gameObject());
  if (nearest) DrawHarbour(*nearest);
}

void RadarManager::DrawHarbour(const PortSettings& place) {
  for (const HarbourPlan::Footprint& piece : HarbourPlan::For(place)) {
    engine::GameObject* shape = engine::GameObject::Create("Harbour", harbourHolder.get());
    // Footprints come in world units and take the same scales as the pins, so the outline and the
    // port positions agree on the chart.
    shape->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({piece.size.x * mapXScale, piece.size.y * mapYScale});
    shape->AddComponent<engine::ui::Image>()->SetColor(harbourColor);
    shape->transform()->SetLocalPosition({piece.centre.x * mapXScale, piece.centre.y * mapYScale, 0});
    // The footprint's heading runs clockwise, the view rotation counter-clockwise, hence the
    // minus.
    RotateAboutViewAxis(shape->transform(), -piece.heading);
  }
}

void RadarManager::UpdateBerthPin() {
  engine::Transform* berth = destinationPortTransform_.get();
  engine::Transform* anchor = berthAnchor_.get();
  engine::Transform* pin = berthPin.get();
  if (!pin) return;
  // The pin is visible exactly while both a berth and its anchor exist, and is switched only when
  // that changes.
  if (pin->gameObject()->activeSelf() != (berth && anchor)) pin->gameObject()->SetActive(berth && anchor);
  if (!berth || !anchor) return;
  const engine::Vector2 at = OnMap(berth->position());
  anchor->SetLocalPosition({at.x * mapXScale, at.y * mapYScale, 0});
  // The anchor is set in chart coordinates first, then the pin takes its resulting world position,
  // which includes scroll, turn and zoom.
  pin->SetPosition(anchor->position());
}

void RadarManager::UpdateChart() {
  const Vector3 ship = CalculateBoatMapPosition();
  // The chart moves opposite to the ship, which keeps the ship's spot at the centre: a ship at
  // (30, -12) puts the chart at (-30, 12).
  if (auto* chart = scrollRectMap.get()) chart->SetLocalPosition({-ship.x, -ship.y, 0});
  // Heading up: the chart turns under the ship, whose mark always points up.
  const float heading = Heading();
  // On an eastward heading of 90 the chart turns 90 degrees counter-clockwise, which brings east
  // to the top.
  RotateAboutViewAxis(zoomMap.get(), heading);
  engine::Transform* card = compassCard.get();
  if (!card) return;
  RotateAboutViewAxis(card, heading);
  // Children whose name starts with "Mark" are turned back by the same angle, so they ride round
  // with the card but stay upright: 90 on the card and -90 on the mark add up to 0.
  for (int i = 0; i < card->childCount(); ++i)
    if (engine::Transform* mark = card->GetChild(i); mark->name().rfind("Mark", 0) == 0)
      RotateAboutViewAxis(mark, -heading);
}

void RadarManager::MovePinsOntoAnchors() {
  for (size_t i = 0; i < overlay_.size() && i < anchors_.size(); ++i)
    if (overlay_[i] && anchors_[i]) overlay_[i]->transform()->SetPosition(anchors_[i]->position());
}

// Brings the marked pin, the berth and the route into line with the active mission. Once the level
// is complete it returns at once, so the last destination stays on show.
void RadarManager::UpdateDestinationPin() {
  LevelManager* level = LevelManager::Instance();
  if (level && level->levelComplete) return;
  GameStatusTracker* status = GameManager::Status();
  const std::string destination = status && status->ActiveMission() ? status->GetDestinationPort() : "";
  if (destination.empty()) {
    if (destinationPort_) RemoveDestinationImage();
    return;
  }
  // The pin already marked carries the destination's name, so an unchanged destination costs no
  // new lookup.
  if (destinationPort_ && destinationPort_->name() == destination) return;
  // The old destination is dropped before the new one is looked up, so a failed lookup leaves none
  // rather than the previous one.
  if (destinationPort_) SetPinLook(destinationPort_.get(), false);
  destinationPort_ = {};
  destinationPortTransform_ = {};
  engine::GameObject* pin = nullptr;
  for (auto& shown : overlay_)
    if (shown && shown->name() == destination) pin = shown.get();
  const auto port = ParseEnum<AllPorts>(destination);
  engine::Transform* berth = port && berthLookup ? berthLookup(*port) : nullptr;
  // Both are needed: the pin is found by name, the berth through the enum value parsed from that
  // name.
  if (!pin || !berth) {
    // A destination the radar cannot find is shown as none, and said once.
    if (missingDestination_ != destination)
      engine::Log::Error("RadarManager: the destination '" + destination + "' has no " + (pin ? "berth" : "pin") +
                         "; the radar shows no destination.");
    missingDestination_ = destination;
    return;
  }
  SetPinLook(pin, true);
  destinationPort_ = pin;
  destinationPortTransform_ = berth;
  // A new destination lets ZoomTowardBerth act again after the player had taken over the zoom.
  zoomedByHand_ = false;
  route_.Start(routeLookup ? routeLookup(destination) : std::vector<std::vector<engine::Vector2>>{});
}

// Needs a destination pin, a berth and a boat; if one is missing, the arrow is hidden and the
// distance reads "-".
void RadarManager::UpdateDistanceAndArrival() {
  engine::Transform* boat = boatTransform.get();
  engine::Transform* berth = destinationPortTransform_.get();
  if (!destinationPort_ || !berth || !boat) {
    SetArrowShown(false);
    SetDistanceText("-");
    return;
  }
  const Vector3 toBerth = berth->position() - boat->position();
  // Measured across the water: berth markers and ships sit at different heights.
  const float distance = FlatDistance(berth->position(), boat->position());
  // SignedAngle is clockwise and the view rotation is not, so a berth 90 degrees to the right
  // turns the arrow by -90.
  RotateAboutViewAxis(radarDestination.get(), -SignedAngle(boat->forward(), toBerth));
  if (distance <= kPortLimit && !portLimitReached_) {
    // Set before the event is triggered, so arrival is announced once, even if a handler leads
    // back here.
    portLimitReached_ = true;
    TriggerPortLimitReachedEvent();
  }
  // Comes before the arrow test below, because zooming moves the pins whose distance from the
  // centre is compared there.
  ZoomTowardBerth(distance);
  // The way still to sail by sea; arrival above stays the straight line to the berth.
  distanceToDestination_ = route_.Remaining(OnMap(boat->position()), OnMap(berth->position())) / 10;
  SetDistanceText(PortNameTag::LabelText(destinationPort_->name()) + ": " + DistanceText(distanceToDestination_));
  engine::Transform* arrow = radarDestination.get();
  engine::Transform* tip = arrow && arrow->childCount() > 0 ? arrow->GetChild(0) : nullptr;
  engine::Transform* mark = playerOnRadar.get();
  if (!tip || !mark) return;
  const Vector3 centre = mark->position();
  // Pointing at the berth until its own pin is on the disc.
  engine::Transform* target = berthPin ? berthPin.get() : destinationPort_->transform();
  // The arrow shows while its tip is no farther from the centre than the target: tip at 80 and
  // target at 120 shows it, target at 60 hides it.
  SetArrowShown(glm::length(tip->position() - centre) <= glm::length(target->position() - centre));
}

// Zooms in by whole steps while the berth still fits within the kBerthInRange share of the range.
// It acts after arrival was announced and until the player zooms by hand. A zoomVal of 1 or less
// is turned away because the scale would not grow and the loop could run forever.
void RadarManager::ZoomTowardBerth(float distance) {
  if (!portLimitReached_ || zoomedByHand_ || distance > kPortLimit || zoomVal <= 1) return;
  float scale = zoom();
  // Multiplying by the current zoom takes it out of the range, so the loop can test any scale.
  // With range 1000, zoomVal 2, distance 300 and the share counted as 1, scale 2 gives 500 and is
  // taken, while scale 4 gives 250 and is not.
  const float range = RangeInWorldUnits() * scale;  // at scale 1
  while (scale * zoomVal <= maxZoomVal && range / (scale * zoomVal) * kBerthInRange >= distance) scale *= zoomVal;
  if (scale == zoom()) return;
  SetZoom(scale);
  // The pins were placed earlier in this refresh at the old zoom, so they are put on their anchors
  // again.
  MovePinsOntoAnchors();
  UpdateBerthPin();
}

// Works in whole tenths of the player's unit and cuts off the rest. A converted value of 34 shows
// as 3.4; from 100 tenths on the decimal is dropped, so 127 shows as 12.
std::string RadarManager::DistanceText(float km) {
  const int tenths = GeneralFunctions::GetDistance(km * 10);
  if (tenths >= 100) return std::to_string(tenths / 10) + GeneralFunctions::GetDistanceUnit();
  char shown[16];
  std::snprintf(shown, sizeof shown, "%d.%d", tenths / 10, tenths % 10);
  return shown + GeneralFunctions::GetDistanceUnit();
}

void RadarManager::SetArrowShown(bool shown) {
  if (engine::Transform* arrow = radarDestination.get(); arrow && arrow->gameObject()->activeSelf() != shown)
    arrow->gameObject()->SetActive(shown);
}

void RadarManager::SetDistanceText(const std::string& text) {
  // Text is set only when it differs, which spares the label needless changes on each refresh.
  if (auto* t = distanceToDetinationText.get(); t && t->text() != text) t->SetText(text);
}

void RadarManager::RemoveDestinationImage() {
  if (engine::GameObject* pin = destinationPort_.get()) SetPinLook(pin, false);
  destinationPort_ = {};
  destinationPortTransform_ = {};
  // Cleared with the destination, so that the next one can announce its arrival again.
  portLimitReached_ = false;
  route_.Clear();
  // With the berth reference now empty, this call hides the berth pin at once.
  UpdateBerthPin();
}

float RadarManager::zoom() const { return zoomMap ? zoomMap->localScale().x : 1.0f; }

void RadarManager::ZoomMap(int val) {
  zoomedByHand_ = true;
  // val counts steps, positive inward and negative outward: from scale 1 with zoomVal 1.5, two
  // steps give 2.25 and minus one gives about 0.67, before SetZoom clamps it.
  SetZoom(zoom() * std::pow(zoomVal, float(val)));
  Refresh();
}

void RadarManager::SetZoom(float scale) {
  engine::Transform* node = zoomMap.get();
  if (!node) return;
  // Both hand and automatic zoom pass through here, so the limits hold for either.
  scale = engine::Mathf::Clamp(scale, minZoomVal, maxZoomVal);
  node->SetLocalScale({scale, scale, 1});
  UpdateRangeText();
}

float RadarManager::ChartToScreen() const {
  // The chart's scale as drawn on the disc: every node from the chart up to the disc.
  const engine::Transform* stop = zoomMap ? zoomMap->parent() : nullptr;
  float scale = 1;
  // The zoom node's own scale is included and its parent's is not. One axis is enough because
  // SetZoom scales x and y alike.
  for (const engine::Transform* t = scrollRectMap.get(); t && t != stop; t = t->parent()) scale *= t->localScale().x;
  return scale;
}

float RadarManager::RangeInWorldUnits() const {
  // Disc units for one world unit. With ChartToScreen 2, mapXScale 0.05 and screenRadius 100 this
  // is 0.1, so the disc reaches 1000 world units; a zero scale gives range 0 instead of a division
  // by zero.
  const float perWorldUnit = ChartToScreen() * mapXScale;
  return perWorldUnit > 0 ? screenRadius / perWorldUnit : 0.0f;
}

void RadarManager::UpdateRangeText() {
  if (auto* t = rangeText.get())
    t->SetText(TextLoaderManager::GetText(TextIds::Range, true) + " " + DistanceText(RangeInWorldUnits() / 10));
}
