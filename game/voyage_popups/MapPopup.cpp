/*
 * Draws the sea chart with its pins, labels, legend, ship and course, and lets the player pan and
 * zoom it. It has two modes, fixed in Start by whether a LevelManager exists: with one it shows
 * the current voyage, without one it is the chooser where a home port is picked and the game
 * started. Start sets the scales, fills the legend, builds the pins and lays out their labels
 * once; Update then applies gestures and rescales the marks against the zoom. Positions pass from
 * world to chart units through ChartPosition, and from there to the popup through the chart's
 * scale and the zoom. Chooser clicks go through Choose to the chosen pin, then through the play
 * button to StartVoyageAt.
 */
#include "game/voyage_popups/MapPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/SettingsManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"
#include "game/world/ports/PortNameTag.h"

REGISTER_COMPONENT(MapPopup);

using engine::Vector2;
using engine::Vector3;
using engine::ui::Rect;
using engine::ui::RectTransform;

namespace {

constexpr float kStartZoom = 1.5f;
// Room kept free on the chooser, in canvas units: from the screen's edges, around the
// caption, legend and play button, and around each pin for its label.
constexpr float kEdgeMargin = 16;
// Added around the controls by ControlRects, so pins and labels keep this distance from them.
constexpr float kControlMargin = 12;
// Wider vertically than horizontally; it is multiplied by pinScale before use, like the pins
// themselves.
constexpr Vector2 kPinClearance{16, 37};
// The chosen port's pin stands out by size as well as by look.
constexpr float kChosenPinGrowth = 1.4f;

Rect Around(Vector2 at, Vector2 half) { return {at - half, at + half}; }
// A negative amount grows the rectangle instead, which ControlRects makes use of.
Rect Inset(const Rect& r, float by) { return {r.min + Vector2(by, by), r.max - Vector2(by, by)}; }

}  // namespace

void MapPopup::Fields(engine::FieldVisitor& v) {
  v.Field("pinPortObject", pinPortObject);
  v.Field("pinsHolder", pinsHolder);
  v.Field("playerBoat", playerBoat);
  v.Field("scrollRectMap", scrollRectMap);
  v.Field("zoomMap", zoomMap);
  v.Field("closeButton", closeButton);
  v.Field("playButton", playButton);
  v.Field("selectStartPort", selectStartPort);
  v.Field("playText", playText);
  v.Field("selectStartPortText", selectStartPortText);
  v.Field("normalTagSprite", normalTagSprite);
  v.Field("destinationTagSprite", destinationTagSprite);
  v.Field("normalPinSprite", normalPinSprite);
  v.Field("destinationPinSprite", destinationPinSprite);
  v.Field("normalOilRigSprite", normalOilRigSprite);
  v.Field("destinationOilRigSprite", destinationOilRigSprite);
  v.Field("destinationTextColor", destinationTextColor);
  v.Field("normalTextColor", normalTextColor);
  v.Field("normalTagColor", normalTagColor);
  v.Field("chosenPinSprite", chosenPinSprite);
  v.Field("chosenTagColor", chosenTagColor);
  v.Field("chosenTextColor", chosenTextColor);
  v.Field("legendText", legendText);
  v.Field("legendRows", legendRows);
  v.Field("legendPanel", legendPanel);
  v.Field("lineRenderer", lineRenderer);
  v.Field("lineWidth", lineWidth);
  v.Field("pinScale", pinScale);
  v.Field("mapWidth", mapWidth);
  v.Field("mapHeight", mapHeight);
  v.Field("gridWorldSize", gridWorldSize);
  v.Field("maxZoomOut", maxZoomOut);
  v.Field("maxZoomIn", maxZoomIn);
  v.Field("scale", scale);
}

// The side of the pin a port's label would rather take. LayOutLabels tries it first but may settle
// on another one when it is crowded.
Position MapPopup::GetCorrectAlignament(AllPorts port) {
  switch (port) {
    case AllPorts::Beirut:
    case AllPorts::Kavala:
      return Position::Up;
    case AllPorts::Victoria:
    case AllPorts::Palma:
    case AllPorts::Hyperion:
    case AllPorts::Izmir:
    // On this chart their left side runs off the western edge or over the land.
    case AllPorts::Valencia:
    case AllPorts::Alicante:
    case AllPorts::Malaga:
      return Position::Right;
    default:
      return Position::Left;
  }
}

// The steps build on each other. The controls and the legend get their final state before
// FitChooserToPlaces measures them as obstacles; the chooser's fit has to exist before ChartScale
// is used; and pins must stand on the chart before their labels are laid out.
void MapPopup::Start() {
  GenericPopup::Start();
  // Chart units per world unit: a chart 2000 wide over a grid 4000 wide gives 0.5, so world x 1000
  // lands at 500. An empty grid size gives 0 rather than a division by zero.
  mapXScale = gridWorldSize.x != 0 ? mapWidth / gridWorldSize.x : 0;
  mapYScale = gridWorldSize.y != 0 ? mapHeight / gridWorldSize.y : 0;
  portsProperties = PortProperties::Load("PortProperties");
  // Read once and kept, so the mode can't change while the popup is open.
  chooserMode_ = LevelManager::Instance() == nullptr;
  ShowModeControls();
  const std::string& destination = GameStatus()->GetDestinationPort();
  // A stored name that matches no place leaves destinationPort_ empty, and then there is neither a
  // destination pin nor a course line.
  for (const PortSettings& place : portsProperties.portList)
    if (!destination.empty() && place.portName == destination) {
      destinationPort_ = place;
      break;
    }
  scrollRect = GetComponent<engine::ui::RectTransform>();
  FillLegend();
  if (chooserMode_) FitChooserToPlaces();
  FitChartToView();
  BuildMap();
  // The chooser opens on the whole sea, so every port can be seen and picked.
  const float startZoom = chooserMode_ ? maxZoomOut : kStartZoom;
  if (auto* zoom = zoomMap.get()) zoom->SetLocalScale({startZoom, startZoom, 1});
  initialized = true;
  // An empty gesture moves nothing by itself but sets zoomValue_ and pulls the chart inside its
  // pan limits, which centring on the ship may have overstepped.
  ApplyGestures({});
  KeepMarksReadable();
  LayOutLabels();
}

void MapPopup::ShowModeControls() {
  SetActive(closeButton, !chooserMode_);
  SetActive(playButton, chooserMode_);
  SetActive(selectStartPort, chooserMode_);
  if (!chooserMode_) return;
  // Nothing to start until a port is chosen.
  if (auto* play = playButton ? playButton->GetComponent<MyButton>() : nullptr) play->SetInteractable(false);
  cameraInput.Initialize();
  SetText(playText, TextLoaderManager::GetText(TextIds::Play, true));
  SetText(selectStartPortText, TextLoaderManager::GetText(TextIds::SelectYourHomePort, true));
  if (!SettingsManager()->autoSet) return;
  // A busy scene behind the chooser, so the first start measures a realistic frame rate.
  if (engine::Resources::HasTemplate("ObjectsForPerformanceTest")) {
    if (auto scene = engine::Resources::LoadTemplate("ObjectsForPerformanceTest")) engine::Instantiate(*scene);
  } else {
    engine::Log::Info("No ObjectsForPerformanceTest; the first-start frame rate is measured on the chart alone.");
  }
}

// Decides whether a legend row applies. The two destination rows exclude each other, and without a
// destination both are hidden.
bool MapPopup::Explained(LegendSymbol symbol, bool ship, const std::optional<PortSettings>& destination,
                         bool rigs) {
  switch (symbol) {
    case LegendSymbol::Player:
      return ship;
    case LegendSymbol::DestinationPort:
      return destination && !destination->oilRig;
    case LegendSymbol::DestinationOilRig:
      return destination && destination->oilRig;
    case LegendSymbol::OtherOilRigs:
      return rigs;
    default:
      return true;
  }
}

void MapPopup::FillLegend() {
  SetText(legendText, TextLoaderManager::GetText(TextIds::Legend, true));
  std::vector<bool> shown;
  for (LegendRow& row : legendRows) {
    // Only marks the chart shows are explained; the chooser has no ship, course or rigs.
    shown.push_back(Explained(row.symbol, !chooserMode_, destinationPort_, !chooserMode_));
    if (auto* text = row.textDescription.get())
      text->SetText(" - " + TextLoaderManager::GetText(EnumName(row.symbol), false));
  }
  StackLegend(shown);
}

// Closes the gaps left by hidden rows and shortens the panel to match. With rows at 100, 70, 40,
// 10 and -20 and only the third shown, that row moves up to 100 and the panel loses 4 * 30 = 120.
void MapPopup::StackLegend(const std::vector<bool>& shown) {
  std::vector<engine::Transform*> lines;
  for (LegendRow& row : legendRows) {
    auto* text = row.textDescription.get();
    lines.push_back(text ? text->transform()->parent() : nullptr);
  }
  // The row spacing is taken from the first two rows, so without both of them nothing is hidden or
  // moved.
  if (lines.size() < 2 || !lines[0] || !lines[1]) return;
  // Both values are read before any row moves; afterwards the original spacing would be lost.
  const float top = lines[0]->localPosition().y;
  const float pitch = top - lines[1]->localPosition().y;
  int placed = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]) continue;
    lines[i]->gameObject()->SetActive(shown[i]);
    if (!shown[i]) continue;
    Vector3 at = lines[i]->localPosition();
    at.y = top - pitch * float(placed++);
    lines[i]->SetLocalPosition(at);
  }
  if (auto* panel = legendPanel.get()) {
    const float hidden = float(int(lines.size()) - placed);
    panel->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, panel->height() - hidden * pitch);
  }
}

Vector2 MapPopup::ViewSize() const {
  const auto* view = scrollRect.get();
  return view ? Vector2(view->width(), view->height()) : Vector2(1920, 1080);
}

float MapPopup::ChartScale() const {
  // A fit of 0 means there were no places to fit, and the chooser then falls back to the voyage
  // chart's rule.
  if (chooserMode_ && chooserFit_.scale > 0) return chooserFit_.scale;
  // Never smaller than the view: on a squarer screen the chart would leave bare edges.
  const Vector2 view = ViewSize();
  // The largest of the three covers the view both ways: with scale 1, a view of 1920 by 1440 and a
  // chart of 1600 by 900, the result is max(1, 1.2, 1.6) = 1.6.
  return std::max({scale, view.x / mapWidth, view.y / mapHeight});
}

// Goes through screen space: the object's transform takes its rectangle to the screen, and the
// inverse of the popup's brings it back into the popup's own space, where the layout works.
Rect MapPopup::InPopup(const engine::GameObject& object) const {
  const RectTransform::Geometry frame = RectTransform::Resolve(*gameObject());
  const RectTransform::Geometry g = RectTransform::Resolve(object);
  return engine::ui::Affine::Bounds(glm::inverse(frame.toScreen) * g.toScreen, g.rect);
}

// Inactive controls are left out, so their visibility must be settled before this is called.
std::vector<Rect> MapPopup::ControlRects() const {
  std::vector<Rect> out;
  for (const engine::GameObject* control :
       {selectStartPort.get(), playButton.get(), legendPanel ? legendPanel->gameObject() : nullptr})
    if (control && control->activeInHierarchy()) out.push_back(Inset(InPopup(*control), -kControlMargin));
  return out;
}

void MapPopup::FitChooserToPlaces() {
  std::vector<Vector2> places;
  for (const PortSettings& place : portsProperties.portList)
    if (!place.oilRig) places.push_back(ChartPosition(place.portPosition.position));
  const Rect view = Inset(RectTransform::Resolve(*gameObject()).rect, kEdgeMargin);
  // Fitted for the chooser's opening zoom, the whole sea.
  chooserFit_ = MapChooserLayout::FitPlaces(places, view, ControlRects(), kPinClearance * pinScale);
  // The zoom object multiplies scale and position alike, so both are divided by the opening zoom
  // beforehand. A fit of 0.6 with maxZoomOut 0.5 is stored as 1.2 and appears as 0.6 again.
  chooserFit_.scale /= maxZoomOut;
  // Kept as the centre around which ApplyGestures limits the panning.
  home_ = chooserFit_.offset / maxZoomOut;
  if (auto* chart = scrollRectMap.get()) chart->SetLocalPosition({home_.x, home_.y, 0});
}

void MapPopup::FitChartToView() {
  const float s = ChartScale();
  if (auto* chart = scrollRectMap.get()) chart->SetLocalScale({s, s, 1});
}

Vector2 MapPopup::ChartPosition(const Vector3& world) const { return {world.x * mapXScale, world.z * mapYScale}; }

// The line joins the destination pin and the ship marker, so both are placed before DrawLine reads
// their positions.
void MapPopup::BuildMap() {
  if (destinationPort_) AddDestinationPin();
  PlaceShipMarker();
  DrawLine();
  AddOtherPins();
}

// Creates a pin and returns its tag, or null when the template can't supply one; callers then skip
// the place, and a half-made pin is destroyed.
PortNameTag* MapPopup::AddPin(const PortSettings& place) {
  auto pinTemplate = engine::Resources::LoadTemplate(pinPortObject);
  engine::GameObject* pin = pinTemplate ? engine::Instantiate(*pinTemplate, pinsHolder.get()) : nullptr;
  auto* tag = pin ? pin->GetComponent<PortNameTag>() : nullptr;
  if (!tag) {
    engine::Log::Error("'" + pinPortObject + "' makes no pin; '" + place.portName + "' is left off the chart.");
    if (pin) engine::Destroy(pin);
    return nullptr;
  }
  pin->SetName(place.portName);
  const Vector2 at = ChartPosition(place.portPosition.position);
  pin->transform()->SetLocalPosition({at.x, at.y, 0});
  pin->SetActive(true);
  // Joins the list that KeepMarksReadable rescales; a pin left out of it would grow and shrink
  // with the zoom.
  marks_.emplace_back(pin->transform());
  return tag;
}

void MapPopup::ShowLabel(ChartPin& pin) {
  pin.tag->SetPortInfo(pin.place, pin.side, pin.pinSprite, pin.tagSprite, pin.textColor, pin.button);
}

void MapPopup::MakePinButton(const ChartPin& pin) {
  // The pin answers as its label does, under the place's name.
  engine::Transform* hit = pin.tag->transform()->Find("PinButton");
  if (!hit) return;
  // The name is what PerformClickActionsPopup later parses back into a port, so it has to be the
  // exact place name.
  hit->gameObject()->SetName(pin.place);
  hit->gameObject()->SetActive(true);
}

void MapPopup::AddDestinationPin() {
  PortNameTag* tag = AddPin(*destinationPort_);
  if (!tag) return;
  const std::string& pinSprite = destinationPort_->oilRig ? destinationOilRigSprite : destinationPinSprite;
  // A name the enum doesn't know still gets a pin, with its label on the left.
  const auto port = ParseEnum<AllPorts>(destinationPort_->portName);
  pins_.push_back({tag, destinationPort_->portName, port ? GetCorrectAlignament(*port) : Position::Left, pinSprite,
                   destinationTagSprite, destinationTextColor, false});
  ShowLabel(pins_.back());
  if (auto* pin = tag->pinImage.get()) pin->SetColor(destinationTextColor);
  // Drawn over the other pins.
  tag->transform()->SetAsLastSibling();
  destinationPortOnMap_ = tag->gameObject();
}

void MapPopup::PlaceShipMarker() {
  auto* marker = playerBoat.get();
  if (!marker) return;
  // The chooser has no voyage to ask, so the method ends before LevelManager is used; in the other
  // mode Start found an instance.
  marker->gameObject()->SetActive(!chooserMode_);
  if (chooserMode_) return;
  LevelManager* voyage = LevelManager::Instance();
  const Vector3 ship = voyage->GetBoatPosition();
  const Vector3 map = voyage->GetMapPosition();
  // Measured from the map's own position rather than the world origin, so the marker stays right
  // when the map isn't at zero.
  const Vector2 at{(ship.x - map.x) * mapXScale, (ship.z - map.z) * mapYScale};
  marker->SetLocalPosition({at.x, at.y, 0});
  const engine::Transform* boat = voyage->GetBoatTransform();
  const float heading = boat ? boat->eulerAngles().y : 0.0f;
  // Negated because the marker's turn in the chart plane runs opposite to the boat's heading in
  // the world.
  marker->SetLocalEulerAngles({0, 0, -heading});
  marks_.emplace_back(marker);
  if (auto* chart = scrollRectMap.get()) {
    const float s = ChartScale();
    // Moves the chart the opposite way to bring the ship to the middle: at (100, 50) with scale 2
    // the chart goes to (-200, -100).
    chart->SetLocalPosition({-at.x * s, -at.y * s, 0});
  }
}

void MapPopup::DrawLine() {
  auto* line = lineRenderer.get();
  if (!line) return;
  const bool shown = !chooserMode_ && destinationPortOnMap_ && playerBoat;
  line->gameObject()->SetActive(shown);
  if (!shown) return;
  const Vector3 from = playerBoat->localPosition();
  const Vector3 to = destinationPortOnMap_->transform()->localPosition();
  pathPoints_ = {{from.x, from.y, 0}, {to.x, to.y, 0}};
  const Vector2 d{to.x - from.x, to.y - from.y};
  // The line is a thin rectangle centred between its ends, stretched to their distance and turned.
  // From (0, 0) to (30, 40) it sits at (15, 20), is 50 long and turned by about 53 degrees.
  line->transform()->SetLocalPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
  line->transform()->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg});
  if (auto* rect = line->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({glm::length(d), lineWidth});
}

void MapPopup::AddOtherPins() {
  for (const PortSettings& place : portsProperties.portList) {
    // The destination already has its pin from AddDestinationPin; without this test it would get a
    // second one.
    if (destinationPort_ && place.portName == destinationPort_->portName) continue;
    if (chooserMode_ && place.oilRig) continue;
    PortNameTag* tag = AddPin(place);
    if (!tag) continue;
    const auto port = ParseEnum<AllPorts>(place.portName);
    pins_.push_back({tag, place.portName, port ? GetCorrectAlignament(*port) : Position::Left,
                     place.oilRig ? normalOilRigSprite : normalPinSprite, normalTagSprite, normalTextColor,
                     chooserMode_});
    ShowLabel(pins_.back());
    if (chooserMode_) MakePinButton(pins_.back());
  }
}

// Gives the layout the pin's rectangle and one rectangle per possible label side, in popup space.
// Sizes are multiplied by pinScale alone, since MarkScale cancels out the chart's scale and the
// zoom.
MapChooserLayout::Label MapPopup::LabelSides(const ChartPin& pin, Vector2 at, std::vector<Position>& order) const {
  MapChooserLayout::Label label;
  const PortNameTag& tag = *pin.tag;
  if (auto* image = tag.pinImage.get())
    if (auto* rect = image->GetComponent<RectTransform>()) label.pin = Around(at, rect->sizeDelta() * 0.5f * pinScale);
  const PortNameTag::TagAlignament* shown = tag.shownTag();
  const auto* shownRect = shown ? shown->tagImage->GetComponent<RectTransform>() : nullptr;
  // With no label showing there is no size to work with, so sides stays empty and the layout
  // passes over this pin.
  if (!shownRect) return label;
  const Vector2 size = shownRect->sizeDelta();
  // The preferred side leads because the layout settles for the first clear spot; the remaining
  // ones follow in the tag's own order, without repeats.
  order = {pin.side};
  for (const PortNameTag::TagAlignament& side : tag.tagAlignament)
    if (side.tagImage && std::find(order.begin(), order.end(), side.position) == order.end())
      order.push_back(side.position);
  for (Position position : order)
    for (const PortNameTag::TagAlignament& side : tag.tagAlignament) {
      const auto* rect = side.tagImage ? side.tagImage->GetComponent<RectTransform>() : nullptr;
      if (side.position != position || !rect) continue;
      // The pivot is a fraction of the size, so subtracting its share turns the tag's position
      // into its lower corner.
      const Vector2 min = Vector2(side.tagImage->transform()->localPosition()) - rect->pivot() * size;
      label.sides.push_back({at + min * pinScale, at + (min + size) * pinScale});
      break;
    }
  return label;
}

// Runs once from Start: it hands all pins to MapChooserLayout together, then applies the side and
// nudge chosen for each.
void MapPopup::LayOutLabels() {
  // Laid out for the whole sea, the most crowded view: zooming in only spreads the pins.
  const float s = ChartScale() * maxZoomOut;
  const Vector2 origin = chooserMode_ ? home_ * maxZoomOut : Vector2(0, 0);
  const Rect view = RectTransform::Resolve(*gameObject()).rect;
  // The chooser's labels must stay on the screen; the voyage chart can be panned, so there they
  // only need to stay on the chart.
  const Rect bounds =
      chooserMode_ ? Inset(view, kEdgeMargin) : Around(origin, Vector2(mapWidth, mapHeight) * s * 0.5f);
  std::vector<MapChooserLayout::Label> labels;
  std::vector<std::vector<Position>> orders(pins_.size());
  for (size_t i = 0; i < pins_.size(); ++i) {
    const Vector3 local = pins_[i].tag->transform()->localPosition();
    labels.push_back(LabelSides(pins_[i], origin + Vector2(local.x, local.y) * s, orders[i]));
  }
  // On the voyage chart the controls stay put while the chart pans under them.
  const std::vector<Rect> controls = chooserMode_ ? ControlRects() : std::vector<Rect>{};
  const auto placements = MapChooserLayout::PlaceLabels(labels, bounds, controls);
  for (size_t i = 0; i < pins_.size(); ++i) {
    if (labels[i].sides.empty()) continue;
    ChartPin& pin = pins_[i];
    const Position side = orders[i][size_t(placements[i].side)];
    // The label is redrawn for a new side before its tag is fetched below, so that the nudge lands
    // on the tag now showing.
    if (side != pin.side) pin.side = side, ShowLabel(pin);
    engine::Transform* tag = pin.tag->shownTag()->tagImage->transform();
    // Back from popup units to the pin's own: with pinScale 0.5, a nudge of 10 becomes 20.
    const Vector2 nudge = placements[i].nudge / pinScale;
    // Added to the tag's current position, so a second pass over the same tags would add the nudge
    // again.
    tag->SetLocalPosition(tag->localPosition() + Vector3(nudge.x, nudge.y, 0));
  }
}

void MapPopup::Update() {
  // Also stops gestures once StartVoyageAt has begun to leave the chart.
  if (!initialized) return;
  ApplyGestures(cameraInput.GetCameraInput());
  KeepMarksReadable();
}

// How far the chart may move from its centre before its edge enters the view. The sum comes down
// to half the scaled chart minus half the view divided by the zoom: a chart 2000 wide in a view of
// 1000 allows 500 at zoom 1 and 750 at zoom 2. A chart smaller than the view gets 0 and can't be
// moved.
Vector2 MapPopup::PanLimits() const {
  const Vector2 view = ViewSize();
  const float s = ChartScale();
  const float maxWidth = (s * mapWidth - view.x) * 0.5f;
  const float maxHeight = (s * mapHeight - view.y) * 0.5f;
  const float zoomFactorWidth = maxWidth + view.x * 0.5f - view.x * 0.5f / zoomValue_;
  const float zoomFactorHeight = maxHeight + view.y * 0.5f - view.y * 0.5f / zoomValue_;
  return {std::max(0.0f, zoomFactorWidth), std::max(0.0f, zoomFactorHeight)};
}

Vector2 MapPopup::chartOffset() const {
  const auto* chart = scrollRectMap.get();
  return chart ? Vector2(chart->localPosition()) : Vector2(0, 0);
}

void MapPopup::ApplyGestures(const CameraInputProperties& gesture) {
  auto* zoom = zoomMap.get();
  auto* chart = scrollRectMap.get();
  if (!zoom || !chart) return;
  FitChartToView();
  // Positive zoom input makes the chart smaller, negative larger. The clamp needs maxZoomOut to be
  // no greater than maxZoomIn.
  const float zoomed = std::clamp(zoom->localScale().x - 2 * gesture.zoomInOutCamera, maxZoomOut, maxZoomIn);
  // Stored before PanLimits is called, which reads it; the other way round, the limits would
  // belong to the previous zoom.
  zoomValue_ = zoomed;
  zoom->SetLocalScale({zoomed, zoomed, 1});
  // The chart follows the finger: the drag comes in degrees of a full screen turn.
  const Vector2 view = ViewSize();
  const float turn = cameraInput.angleMaxX;
  // The axes cross over: a turn about y is a sideways drag, a turn about x an up or down one. A
  // quarter of angleMaxX moves the chart by a quarter of the view.
  const Vector2 drag{-gesture.rotateCamera.y / turn * view.x, -gesture.rotateCamera.x / turn * view.y};
  const Vector2 limits = PanLimits();
  Vector3 at = chart->localPosition();
  // Divided by the zoom because the chart lies inside the zoomed object: at zoom 2, half the shift
  // gives the same movement on screen.
  at.x = std::clamp(at.x + drag.x / zoomed, home_.x - limits.x, home_.x + limits.x);
  at.y = std::clamp(at.y + drag.y / zoomed, home_.y - limits.y, home_.y + limits.y);
  chart->SetLocalPosition(at);
}

// The inverse of what the chart's scale and the zoom will do to a mark. With pinScale 1, chart
// scale 1.2 and zoom 1.5 it is about 0.56, and the mark is drawn at size 1.
float MapPopup::MarkScale() const {
  const auto* zoom = zoomMap.get();
  const float zoomed = zoom ? zoom->localScale().x : 1.0f;
  return pinScale / (ChartScale() * zoomed);
}

void MapPopup::KeepMarksReadable() {
  const float s = MarkScale();
  for (auto& mark : marks_)
    if (auto* m = mark.get()) m->SetLocalScale({s, s, 1});
  if (auto* line = lineRenderer.get())
    if (auto* rect = line->GetComponent<engine::ui::RectTransform>())
      rect->SetSizeDelta({rect->sizeDelta().x, lineWidth * s});
}

void MapPopup::PerformClickActionsPopup(engine::GameObject* button, int) {
  // No generic tap: every button here plays its own sound.
  const std::string& name = button->name();
  if (name == "CloseButton") {
    if (chooserMode_) return;
    SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false);
    ClosePopup(true, nullptr);
  } else if (name == "PlayButton") {
    if (!chooserMode_ || !chosenPort_) return;
    SoundLoader()->AddFxSound(SoundNames::PlayButton, false);
    // Kept in the status as the home port as well as being the place where this voyage starts.
    GameStatus()->defaultPort = *chosenPort_;
    StartVoyageAt(*chosenPort_);
  } else if (chooserMode_ && name != CameraInput::rotateZoomCameraButton) {
    // In the chooser, other button names are taken as port names. A name must both parse and
    // belong to a listed place that isn't a rig, so unrelated buttons do nothing.
    const auto port = ParseEnum<AllPorts>(name);
    const bool isPort = port && std::any_of(portsProperties.portList.begin(), portsProperties.portList.end(),
                                            [&](const PortSettings& p) { return p.portName == name && !p.oilRig; });
    if (!isPort) return;
    SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false);
    Choose(*port);
  }
}

// Repaints the newly chosen pin and the one chosen before, leaving the others alone. chosenPort_
// is replaced only after the loop, which still needs the old value; picking the same port again
// just marks it once more.
void MapPopup::Choose(AllPorts port) {
  const std::string name(EnumName(port));
  for (ChartPin& pin : pins_)
    if (pin.tag && (pin.place == name || (chosenPort_ && pin.place == EnumName(*chosenPort_))))
      Mark(pin, pin.place == name);
  chosenPort_ = port;
  if (auto* play = playButton ? playButton->GetComponent<MyButton>() : nullptr) play->SetInteractable(true);
}

void MapPopup::Mark(ChartPin& pin, bool chosen) {
  pin.pinSprite = chosen ? chosenPinSprite : normalPinSprite;
  pin.textColor = chosen ? chosenTextColor : normalTextColor;
  ShowLabel(pin);
  // Coloured after ShowLabel, so the tint goes to the tag that is showing by then.
  pin.tag->shownTag()->tagImage->SetColor(chosen ? chosenTagColor : normalTagColor);
  const float size = chosen ? kChosenPinGrowth : 1.0f;
  // The growth is put on the pin's image, since KeepMarksReadable keeps overwriting the scale of
  // the pin object itself.
  if (auto* image = pin.tag->pinImage.get()) image->transform()->SetLocalScale({size, size, 1});
  // Drawn over its neighbours.
  if (chosen) pin.tag->transform()->SetAsLastSibling();
}

void MapPopup::StartVoyageAt(AllPorts port) {
  // Set before the load begins, so the game starts with the chosen port already in the status.
  GameStatus()->SetCurrentPort(std::string(EnumName(port)));
  initialized = false;
  DisablePopup();
  AssetsLoader()->Load("Game", "InGameInterface", InterfaceLoadingType::UseLoadingScreen, false);
}

void MapPopup::BackButtonPresssed() {
  // The home-port choice can't be skipped.
  if (!chooserMode_) ClosePopup(true, nullptr);
}

void MapPopup::OnDestroy() {
  cameraInput.DisableInput();
  GenericPopup::OnDestroy();
  // Only the chooser ends a calibration, the counterpart of the test scene set up in
  // ShowModeControls; without a GameManager this is skipped.
  if (!chooserMode_ || !GameManager::Instance()) return;
  if (SettingsManager()->autoSet) SettingsManager()->FinishCalibration();
}
