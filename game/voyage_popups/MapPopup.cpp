#include "game/voyage_popups/MapPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/SettingsManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"
#include "game/world/ports/PortNameTag.h"

REGISTER_COMPONENT(MapPopup);

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kStartZoom = 1.5f;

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

void MapPopup::Start() {
  GenericPopup::Start();
  mapXScale = gridWorldSize.x != 0 ? mapWidth / gridWorldSize.x : 0;
  mapYScale = gridWorldSize.y != 0 ? mapHeight / gridWorldSize.y : 0;
  portsProperties = PortProperties::Load("PortProperties");
  chooserMode_ = LevelManager::Instance() == nullptr;
  ShowModeControls();
  const std::string& destination = GameStatus()->GetDestinationPort();
  for (const PortSettings& place : portsProperties.portList)
    if (!destination.empty() && place.portName == destination) {
      destinationPort_ = place;
      break;
    }
  scrollRect = GetComponent<engine::ui::RectTransform>();
  FillLegend();
  FitChartToView();
  BuildMap();
  // The chooser opens on the whole sea, so every port can be seen and picked.
  const float startZoom = chooserMode_ ? maxZoomOut : kStartZoom;
  if (auto* zoom = zoomMap.get()) zoom->SetLocalScale({startZoom, startZoom, 1});
  initialized = true;
  ApplyGestures({});
  KeepMarksReadable();
}

void MapPopup::ShowModeControls() {
  SetActive(closeButton, !chooserMode_);
  SetActive(playButton, chooserMode_);
  SetActive(selectStartPort, chooserMode_);
  if (!chooserMode_) return;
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

void MapPopup::StackLegend(const std::vector<bool>& shown) {
  std::vector<engine::Transform*> lines;
  for (LegendRow& row : legendRows) {
    auto* text = row.textDescription.get();
    lines.push_back(text ? text->transform()->parent() : nullptr);
  }
  if (lines.size() < 2 || !lines[0] || !lines[1]) return;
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
  // Never smaller than the view: on a squarer screen the chart would leave bare edges.
  const Vector2 view = ViewSize();
  return std::max({scale, view.x / mapWidth, view.y / mapHeight});
}

void MapPopup::FitChartToView() {
  const float s = ChartScale();
  if (auto* chart = scrollRectMap.get()) chart->SetLocalScale({s, s, 1});
}

Vector2 MapPopup::ChartPosition(const Vector3& world) const { return {world.x * mapXScale, world.z * mapYScale}; }

void MapPopup::BuildMap() {
  if (destinationPort_) AddDestinationPin();
  PlaceShipMarker();
  DrawLine();
  AddOtherPins();
}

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
  marks_.emplace_back(pin->transform());
  return tag;
}

void MapPopup::AddDestinationPin() {
  PortNameTag* tag = AddPin(*destinationPort_);
  if (!tag) return;
  const std::string& pinSprite = destinationPort_->oilRig ? destinationOilRigSprite : destinationPinSprite;
  const auto port = ParseEnum<AllPorts>(destinationPort_->portName);
  tag->SetPortInfo(destinationPort_->portName, port ? GetCorrectAlignament(*port) : Position::Left, pinSprite,
                   destinationTagSprite, destinationTextColor, false);
  if (auto* pin = tag->pinImage.get()) pin->SetColor(destinationTextColor);
  // Drawn over the other pins.
  tag->transform()->SetAsLastSibling();
  destinationPortOnMap_ = tag->gameObject();
}

void MapPopup::PlaceShipMarker() {
  auto* marker = playerBoat.get();
  if (!marker) return;
  marker->gameObject()->SetActive(!chooserMode_);
  if (chooserMode_) return;
  LevelManager* voyage = LevelManager::Instance();
  const Vector3 ship = voyage->GetBoatPosition();
  const Vector3 map = voyage->GetMapPosition();
  const Vector2 at{(ship.x - map.x) * mapXScale, (ship.z - map.z) * mapYScale};
  marker->SetLocalPosition({at.x, at.y, 0});
  const engine::Transform* boat = voyage->GetBoatTransform();
  const float heading = boat ? boat->eulerAngles().y : 0.0f;
  marker->SetLocalEulerAngles({0, 0, -heading});
  marks_.emplace_back(marker);
  if (auto* chart = scrollRectMap.get()) {
    const float s = ChartScale();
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
  line->transform()->SetLocalPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
  line->transform()->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * kRadToDeg});
  if (auto* rect = line->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({glm::length(d), lineWidth});
}

void MapPopup::AddOtherPins() {
  for (const PortSettings& place : portsProperties.portList) {
    if (destinationPort_ && place.portName == destinationPort_->portName) continue;
    if (chooserMode_ && place.oilRig) continue;
    PortNameTag* tag = AddPin(place);
    if (!tag) continue;
    const auto port = ParseEnum<AllPorts>(place.portName);
    tag->SetPortInfo(place.portName, port ? GetCorrectAlignament(*port) : Position::Left,
                     place.oilRig ? normalOilRigSprite : normalPinSprite, normalTagSprite, normalTextColor,
                     chooserMode_);
  }
}

void MapPopup::Update() {
  if (!initialized) return;
  ApplyGestures(cameraInput.GetCameraInput());
  KeepMarksReadable();
}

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
  const float zoomed = std::clamp(zoom->localScale().x - 2 * gesture.zoomInOutCamera, maxZoomOut, maxZoomIn);
  zoomValue_ = zoomed;
  zoom->SetLocalScale({zoomed, zoomed, 1});
  // The chart follows the finger: the drag comes in degrees of a full screen turn.
  const Vector2 view = ViewSize();
  const float turn = cameraInput.angleMaxX;
  const Vector2 drag{-gesture.rotateCamera.y / turn * view.x, -gesture.rotateCamera.x / turn * view.y};
  const Vector2 limits = PanLimits();
  Vector3 at = chart->localPosition();
  at.x = std::clamp(at.x + drag.x / zoomed, -limits.x, limits.x);
  at.y = std::clamp(at.y + drag.y / zoomed, -limits.y, limits.y);
  chart->SetLocalPosition(at);
}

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
    if (!chooserMode_) return;
    SoundLoader()->AddFxSound(SoundNames::PlayButton, false);
    StartVoyageAt(GameStatus()->defaultPort);
  } else if (chooserMode_ && name != CameraInput::rotateZoomCameraButton) {
    const auto port = ParseEnum<AllPorts>(name);
    const bool isPort = port && std::any_of(portsProperties.portList.begin(), portsProperties.portList.end(),
                                            [&](const PortSettings& p) { return p.portName == name && !p.oilRig; });
    if (!isPort) return;
    SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false);
    GameStatus()->defaultPort = *port;
    StartVoyageAt(*port);
  }
}

void MapPopup::StartVoyageAt(AllPorts port) {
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
  if (!chooserMode_ || !GameManager::Instance()) return;
  if (SettingsManager()->autoSet) SettingsManager()->FinishCalibration();
}
