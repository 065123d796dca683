#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/cameras/CameraInput.h"
#include "game/core/enums/AllPorts.h"
#include "game/screens/GenericPopup.h"
#include "game/voyage_popups/MapChooserLayout.h"
#include "game/voyage_popups/LegendRow.h"
#include "game/world/ports/PortProperties.h"
#include "game/world/ports/Position.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class PortNameTag;

// The sea chart. During a voyage it shows every place, the destination, the ship and
// the course to the destination, and pans and zooms under the fingers. Without a
// voyage it is the home-port chooser of a new game: the whole sea fits the screen,
// a port's pin or label marks it as the choice, and PLAY starts the voyage there.
class MapPopup : public GenericPopup {
 public:
  // Template of the pin copied for every place, and where the copies go.
  std::string pinPortObject = "Popups/MapPin";
  engine::Ref<engine::Transform> pinsHolder;
  engine::Ref<engine::Transform> playerBoat;
  engine::Ref<engine::Transform> scrollRectMap;
  engine::Ref<engine::Transform> zoomMap;
  engine::Ref<engine::GameObject> closeButton, playButton, selectStartPort;
  engine::Ref<engine::ui::Text> playText, selectStartPortText;
  std::string normalTagSprite, destinationTagSprite;
  std::string normalPinSprite, destinationPinSprite, normalOilRigSprite, destinationOilRigSprite;
  engine::Color destinationTextColor{0.91f, 0.33f, 0.24f, 1};
  engine::Color normalTextColor = engine::Color::White();
  engine::Color normalTagColor{0.04f, 0.12f, 0.2f, 0.85f};
  // The look of the port chosen as home port.
  std::string chosenPinSprite;
  engine::Color chosenTagColor{0.95f, 0.69f, 0.2f, 1};
  engine::Color chosenTextColor{0.04f, 0.12f, 0.2f, 1};
  engine::Ref<engine::ui::Text> legendText;
  std::vector<LegendRow> legendRows;
  // The legend's card; it shrinks to the lines shown.
  engine::Ref<engine::ui::RectTransform> legendPanel;
  // The course from the ship to the destination: a thin bar stretched between them.
  engine::Ref<engine::ui::Image> lineRenderer;
  float lineWidth = 6;
  // On-screen size of pins and the ship marker, whatever the zoom.
  float pinScale = 1;

  float mapWidth = 4150, mapHeight = 2048;
  engine::Vector2 gridWorldSize{40000, 20000};
  float maxZoomOut = 1, maxZoomIn = 2;
  float scale = 0.6f;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  void BackButtonPresssed() override;

  static Position GetCorrectAlignament(AllPorts port);

  // A world position on the chart (chart units, origin at the chart's centre).
  engine::Vector2 ChartPosition(const engine::Vector3& world) const;
  // One frame of gestures: zoom, then pan, both kept within their limits.
  void ApplyGestures(const CameraInputProperties& gesture);
  bool chooserMode() const { return chooserMode_; }
  float zoomValue() const { return zoomValue_; }
  // How far the chart may move from the centre at the current zoom.
  engine::Vector2 PanLimits() const;
  engine::Vector2 chartOffset() const;
  const std::optional<PortSettings>& destinationPort() const { return destinationPort_; }
  engine::GameObject* destinationPortOnMap() const { return destinationPortOnMap_.get(); }
  const std::vector<engine::Vector3>& pathPoints() const { return pathPoints_; }
  // The home port picked on the chooser, if any.
  const std::optional<AllPorts>& chosenPort() const { return chosenPort_; }

  // The pin of a place and how its label is shown; the label can be shown again on
  // another side.
  struct ChartPin {
    engine::Ref<PortNameTag> tag;
    std::string place;
    Position side = Position::Left;
    std::string pinSprite, tagSprite;
    engine::Color textColor;
    bool button = false;
  };

 private:
  void ShowModeControls();
  void FillLegend();
  static bool Explained(LegendSymbol symbol, bool ship, const std::optional<PortSettings>& destination,
                        bool rigs);
  void StackLegend(const std::vector<bool>& shown);
  void FitChartToView();
  void BuildMap();
  void AddDestinationPin();
  void PlaceShipMarker();
  void DrawLine();
  void AddOtherPins();
  PortNameTag* AddPin(const PortSettings& place);
  void ShowLabel(ChartPin& pin);
  void MakePinButton(const ChartPin& pin);
  void FitChooserToPlaces();
  void LayOutLabels();
  engine::ui::Rect InPopup(const engine::GameObject& object) const;
  std::vector<engine::ui::Rect> ControlRects() const;
  MapChooserLayout::Label LabelSides(const ChartPin& pin, engine::Vector2 at, std::vector<Position>& order) const;
  void Choose(AllPorts port);
  void Mark(ChartPin& pin, bool chosen);
  void KeepMarksReadable();
  void StartVoyageAt(AllPorts port);
  engine::Vector2 ViewSize() const;
  float ChartScale() const;
  float MarkScale() const;

  PortProperties portsProperties;
  std::optional<PortSettings> destinationPort_;
  CameraInput cameraInput;
  float mapXScale = 0, mapYScale = 0;
  engine::Ref<engine::ui::RectTransform> scrollRect;
  float zoomValue_ = 1;
  bool initialized = false;
  bool chooserMode_ = false;
  std::vector<engine::Vector3> pathPoints_;
  engine::Ref<engine::GameObject> destinationPortOnMap_;
  std::vector<engine::Ref<engine::Transform>> marks_;
  std::vector<ChartPin> pins_;
  // The chooser's chart: drawn to fit every port, panned about where it fits them.
  MapChooserLayout::Fit chooserFit_;
  engine::Vector2 home_{0, 0};
  std::optional<AllPorts> chosenPort_;
};
