#pragma once
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "game/world/terrain/LandMask.h"

// The land-mask grid a sea route is searched on, cut to a window around both ends.
class RouteGrid {
 public:
  // Coasts nearer than this cost more to sail along; the route keeps off them where it can.
  static constexpr float kClearance = 100;

  // `margin`: how many cells beyond the two ends the route may wander.
  RouteGrid(const LandMask& mask, engine::Vector2 from, engine::Vector2 to, int margin)
      : mask_(mask), cell_(mask.cellSize()) {
    const int columns = std::max(mask.columns(), 1), rows = std::max(mask.rows(), 1);
    const auto [c0, r0] = CellOf(from);
    const auto [c1, r1] = CellOf(to);
    left_ = std::clamp(std::min(c0, c1) - margin, 0, columns - 1);
    top_ = std::clamp(std::min(r0, r1) - margin, 0, rows - 1);
    width_ = std::clamp(std::max(c0, c1) + margin, 0, columns - 1) - left_ + 1;
    height_ = std::clamp(std::max(r0, r1) + margin, 0, rows - 1) - top_ + 1;
    clearance_.assign(size_t(width_) * size_t(height_), -1);
  }

  int Index(engine::Vector2 p) const {
    const auto [c, r] = CellOf(p);
    return std::clamp(r - top_, 0, height_ - 1) * width_ + std::clamp(c - left_, 0, width_ - 1);
  }
  engine::Vector2 Centre(int index) const {
    const int c = left_ + index % width_, r = top_ + index / width_;
    return {LandMask::kMinX + (float(c) + 0.5f) * cell_, LandMask::kMaxZ - (float(r) + 0.5f) * cell_};
  }
  int width() const { return width_; }
  int height() const { return height_; }
  size_t size() const { return clearance_.size(); }
  float cell() const { return cell_; }

  // Distance to land from the cell's centre, capped at kClearance (0 on land).
  float Clearance(int index) {
    float& d = clearance_[size_t(index)];
    if (d < 0) {
      const engine::Vector2 p = Centre(index);
      d = mask_.DistanceToLand(p.x, p.y, kClearance);
    }
    return d;
  }
  float Clearance(engine::Vector2 p) const { return mask_.DistanceToLand(p.x, p.y, kClearance); }

 private:
  std::pair<int, int> CellOf(engine::Vector2 p) const {
    return {int(std::floor((p.x - LandMask::kMinX) / cell_)), int(std::floor((LandMask::kMaxZ - p.y) / cell_))};
  }

  const LandMask& mask_;
  float cell_;
  int left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  std::vector<float> clearance_;
};
