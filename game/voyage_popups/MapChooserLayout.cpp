/*
 * Finds a scale for the chart and spots for its labels by trying candidates and measuring
 * collisions. FitPlaces starts from the scale that fills the view and shrinks it until the points
 * keep clear of the obstacles. PlaceLabels takes the labels in order, giving each the best spot
 * among its sides and slides, then goes over the crowded ones again. The private Crowd struct
 * holds the state of that search: the spots taken so far and which labels have one. Callers must
 * pass all rectangles in one space.
 */
#include "game/voyage_popups/MapChooserLayout.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using Rect = MapChooserLayout::Rect;

namespace {

// Slides along the pin, as fractions of the label's height (beside the pin) or width
// (above it): small enough that the label still reads as the pin's.
constexpr float kSideSlides[] = {0, 1.0f / 3, -1.0f / 3, 2.0f / 3, -2.0f / 3};
// In both tables zero comes first and larger slides later, because Best stops at the first clear
// spot: a label moves no further than it needs to.
constexpr float kUpSlides[] = {0, 0.25f, -0.25f, 0.5f, -0.5f};
// Rounds in which crowded labels look again with all the others placed.
constexpr int kRepairRounds = 4;
constexpr float kShrinkStep = 0.98f;
constexpr float kSmallestShare = 0.25f;

// Negative sides count as zero; otherwise a rectangle inverted in both directions would give a
// positive area.
float Area(const Rect& r) { return std::max(0.0f, r.width()) * std::max(0.0f, r.height()); }
float Shared(const Rect& a, const Rect& b) { return Area(a.Intersect(b)); }
Rect Moved(const Rect& r, Vector2 by) { return {r.min + by, r.max + by}; }
Rect Grown(const Rect& r, Vector2 by) { return {r.min - by, r.max + by}; }
// Strict comparisons: rectangles that merely share an edge don't touch.
bool Touches(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A label beside its pin slides up and down, one above or below slides sideways, so it stays next
// to the pin. A side label 30 high gets offsets 0, 10, -10, 20 and -20.
std::vector<Vector2> Slides(const Rect& side, const Rect& pin) {
  const Vector2 away = side.center() - pin.center();
  std::vector<Vector2> out;
  if (std::abs(away.x) >= std::abs(away.y))
    for (float f : kSideSlides) out.push_back({0, f * side.height()});
  else
    for (float f : kUpSlides) out.push_back({f * side.width(), 0});
  return out;
}

struct Crowd {
  const std::vector<MapChooserLayout::Label>& labels;
  const Rect& bounds;
  const std::vector<Rect>& obstacles;
  std::vector<MapChooserLayout::Placement> placed;
  std::vector<bool> done;

  // Sums the area off the bounds and the area shared with obstacles, other pins and labels already
  // placed. Pins count even when their labels aren't placed yet; an area covered twice counts
  // twice.
  float Overlap(const Rect& r, size_t self) const {
    float sum = Area(r) - Shared(r, bounds);
    for (const Rect& o : obstacles) sum += Shared(r, o);
    for (size_t j = 0; j < labels.size(); ++j) {
      if (j == self) continue;
      sum += Shared(r, labels[j].pin);
      if (done[j]) sum += Shared(r, placed[j].rect);
    }
    return sum;
  }

  MapChooserLayout::Placement Best(size_t i) const {
    MapChooserLayout::Placement best;
    // Minus one marks that nothing was tried yet, as real overlaps start at 0. On a tie the
    // earlier candidate stays, which favours the preferred side.
    best.overlap = -1;
    const auto& label = labels[i];
    for (size_t side = 0; side < label.sides.size(); ++side)
      for (Vector2 slide : Slides(label.sides[side], label.pin)) {
        const Rect r = Moved(label.sides[side], slide);
        const float overlap = Overlap(r, i);
        if (best.overlap >= 0 && overlap >= best.overlap) continue;
        best = {int(side), slide, r, overlap};
        if (overlap <= 0) return best;
      }
    return best;
  }
};

}  // namespace

MapChooserLayout::Fit MapChooserLayout::FitPlaces(const std::vector<Vector2>& points, const Rect& view,
                                                  const std::vector<Rect>& obstacles, Vector2 clearance) {
  if (points.empty()) return {};
  Rect box{points.front(), points.front()};
  for (Vector2 p : points) box.min = glm::min(box.min, p), box.max = glm::max(box.max, p);
  // At least 1, so that a single point, or points in one line, doesn't divide by zero.
  const Vector2 half = glm::max(box.size() * 0.5f, Vector2(1, 1));
  const Vector2 room = glm::max(view.size() * 0.5f - clearance, Vector2(1, 1));
  // Points spanning 800 by 400 in a view of 1000 by 600 with clearance 16 by 37 give min(484 /
  // 400, 263 / 200) = 1.21.
  const float largest = std::min(room.x / half.x, room.y / half.y);
  auto clear = [&](float scale) {
    // The offset depends on the scale: the points' middle has to stay on the view's centre at each
    // size tried.
    const Vector2 offset = view.center() - box.center() * scale;
    return std::none_of(points.begin(), points.end(), [&](Vector2 p) {
      const Vector2 at = offset + p * scale;
      const Rect around = Grown({at, at}, clearance);
      return std::any_of(obstacles.begin(), obstacles.end(), [&](const Rect& o) { return Touches(around, o); });
    });
  };
  float scale = largest;
  // Below a quarter of the room the screen's controls are too large to dodge: keep that.
  while (!clear(scale) && scale > largest * kSmallestShare) scale *= kShrinkStep;
  // The last step can land just under the quarter, so it is lifted back to it.
  scale = std::max(scale, largest * kSmallestShare);
  return {scale, view.center() - box.center() * scale};
}

std::vector<MapChooserLayout::Placement> MapChooserLayout::PlaceLabels(const std::vector<Label>& labels,
                                                                       const Rect& bounds,
                                                                       const std::vector<Rect>& obstacles) {
  Crowd crowd{labels, bounds, obstacles, std::vector<Placement>(labels.size()),
              std::vector<bool>(labels.size(), false)};
  for (size_t i = 0; i < labels.size(); ++i) {
    // A label without sides keeps a default placement and isn't marked done, yet its pin still
    // pushes the others away.
    if (labels[i].sides.empty()) continue;
    crowd.placed[i] = crowd.Best(i);
    crowd.done[i] = true;
  }
  // A label placed early could not see the later ones; those still crowded look again.
  for (int round = 0; round < kRepairRounds; ++round) {
    bool moved = false;
    for (size_t i = 0; i < labels.size(); ++i) {
      if (!crowd.done[i]) continue;
      const float now = crowd.Overlap(crowd.placed[i].rect, i);
      if (now <= 0) continue;
      const Placement better = crowd.Best(i);
      // Only a strictly better spot counts as a move. Labels that merely swap equal spots would
      // otherwise use up the rounds.
      if (better.overlap < now) crowd.placed[i] = better, moved = true;
    }
    if (!moved) break;
  }
  // Overlaps are recounted with everyone in place.
  for (size_t i = 0; i < labels.size(); ++i)
    if (crowd.done[i]) crowd.placed[i].overlap = crowd.Overlap(crowd.placed[i].rect, i);
  return crowd.placed;
}
