#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

// Geometry of the home-port chart, all in one flat space (the popup's): how large the
// chart is drawn so every place fits the screen clear of its controls, and where each
// place's label goes so it can be read. Pure arithmetic; no places gives scale 0.
class MapChooserLayout {
 public:
  using Rect = engine::ui::Rect;

  struct Fit {
    float scale = 0;
    // Where the chart's centre goes.
    engine::Vector2 offset{0, 0};
  };

  // A label has one rectangle per side of its pin, the side it prefers first.
  struct Label {
    Rect pin;
    std::vector<Rect> sides;
  };
  struct Placement {
    int side = 0;
    engine::Vector2 nudge{0, 0};
    Rect rect;
    // Area still covered or off the bounds; 0 when the label is clear.
    float overlap = 0;
  };

  // The largest scale at which every point (chart units) lands inside `view` with
  // `clearance` around it, and off every obstacle by that clearance, the points
  // centred in the view.
  static Fit FitPlaces(const std::vector<engine::Vector2>& points, const Rect& view,
                       const std::vector<Rect>& obstacles, engine::Vector2 clearance);

  // A side and a small slide along it for every label: the first spot that is inside
  // `bounds` and covers no obstacle, pin or other label; failing that, the spot with
  // the least overlap.
  static std::vector<Placement> PlaceLabels(const std::vector<Label>& labels, const Rect& bounds,
                                            const std::vector<Rect>& obstacles);
};
