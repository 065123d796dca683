/*
 * Turns a land picture into a grid of land and water cells and answers point queries on it. Load
 * decodes the picture, and a failure leaves an empty mask that reports water everywhere. CellAt
 * maps a point to its cell for the land and open-sea questions, while DistanceToLand searches the
 * cells around the point. The open-sea answer comes from a flood fill that runs once, when first
 * needed, and is then kept.
 */
#include "game/world/terrain/LandMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/resources/ResourcePath.h"

namespace {
// South of Sicily, in the channel between the western and eastern basins: always open water.
constexpr float kOpenSeaX = 0, kOpenSeaZ = -3000;
}  // namespace

const LandMask& LandMask::Get() {
  static const std::shared_ptr<LandMask> shared = Load("WorldMap/landmask");
  return *shared;
}

std::shared_ptr<LandMask> LandMask::Load(const std::string& resource) {
  std::shared_ptr<LandMask> mask(new LandMask());
  std::string error;
  auto bytes = engine::ResourcePath::ReadBytes(resource, &error);
  if (!bytes)
    engine::Log::Error("LandMask: cannot read \"" + resource + "\" (" + error + "); treating the map as open water");
  else if (!mask->Decode(*bytes, resource))
    *mask = LandMask();
  return mask;
}

bool LandMask::Decode(const std::vector<uint8_t>& bytes, const std::string& resource) {
  std::string error;
  auto image = engine::Image::Decode(bytes, &error);
  if (!image) {
    engine::Log::Error("LandMask: \"" + resource + "\" is not a picture (" + error + "); treating the map as open water");
    return false;
  }
  // The raster must keep the map's cells square, or every answer would be skewed.
  if (image->width <= 0 || image->width != 2 * image->height) {
    engine::Log::Error("LandMask: \"" + resource + "\" is " + std::to_string(image->width) + "x" +
                       std::to_string(image->height) + ", expected twice as wide as high; treating the map as open water");
    return false;
  }
  columns_ = image->width;
  rows_ = image->height;
  cell_ = (kMaxX - kMinX) / float(columns_);
  land_.resize(size_t(columns_) * size_t(rows_));
  // The first of four bytes per pixel decides: 128 and above is land.
  for (size_t i = 0; i < land_.size(); ++i) land_[i] = image->pixels[i * 4] >= 128;
  return true;
}

// Rows count down from the north, so z = -3000 with 20-unit cells lies in row (10000 + 3000) / 20
// = 650. The test is written as a negated range, which also sends NaN to -1.
int LandMask::CellAt(float x, float z) const {
  if (!IsLoaded() || !(x >= kMinX && x < kMaxX && z > kMinZ && z <= kMaxZ)) return -1;
  const int column = std::min(columns_ - 1, int((x - kMinX) / cell_));
  const int row = std::min(rows_ - 1, int((kMaxZ - z) / cell_));
  return row * columns_ + column;
}

bool LandMask::LandCell(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return false;
  return land_[size_t(row) * size_t(columns_) + size_t(column)];
}

bool LandMask::IsLand(float x, float z) const {
  const int cell = CellAt(x, z);
  return cell >= 0 && land_[size_t(cell)];
}

float LandMask::DistanceToLand(float x, float z, float maxRadius) const {
  if (!IsLoaded() || maxRadius <= 0) return std::max(0.f, maxRadius);
  if (IsLand(x, z)) return 0;
  const float fc = (x - kMinX) / cell_, fr = (kMaxZ - z) / cell_;
  const int c0 = int(std::floor(fc)), r0 = int(std::floor(fr));
  const int reach = int(std::ceil(maxRadius / cell_)) + 1;
  float best = maxRadius;
  // Rings outward from the point's cell; stop once a ring cannot hold anything nearer.
  for (int ring = 1; ring <= reach && (ring - 1) * cell_ < best; ++ring) {
    for (int r = r0 - ring; r <= r0 + ring; ++r) {
      // The top and bottom rows of the ring are walked fully; the rows between touch only its two
      // side columns.
      const int step = (r == r0 - ring || r == r0 + ring) ? 1 : 2 * ring;
      for (int c = c0 - ring; c <= c0 + ring; c += step) {
        if (!LandCell(c, r)) continue;
        // Distance from the point to the cell's square.
        const float dx = std::max({float(c) - fc, 0.f, fc - float(c + 1)});
        const float dz = std::max({float(r) - fr, 0.f, fr - float(r + 1)});
        // dx and dz are in cells: from fc 10.25 to column 12 in the same row dx is 1.75, so at 20
        // units a cell the distance is 35. Ring 3 starts at 40 and is then skipped.
        best = std::min(best, std::sqrt(dx * dx + dz * dz) * cell_);
      }
    }
  }
  return best;
}

const std::vector<bool>& LandMask::OpenSea() const {
  if (!openSea_.empty() || !IsLoaded()) return openSea_;
  // Sized before the start is checked, so after a failure the vector is non-empty and later calls
  // return it without another search or error.
  openSea_.assign(land_.size(), false);
  const int start = CellAt(kOpenSeaX, kOpenSeaZ);
  if (start < 0 || land_[size_t(start)]) {
    engine::Log::Error("LandMask: the open-sea reference point is on land; no water counts as open sea");
    return openSea_;
  }
  std::vector<int> stack{start};
  openSea_[size_t(start)] = true;
  const auto visit = [&](int cell) {
    if (!land_[size_t(cell)] && !openSea_[size_t(cell)]) {
      // Marked when pushed, so no cell enters the stack twice.
      openSea_[size_t(cell)] = true;
      stack.push_back(cell);
    }
  };
  while (!stack.empty()) {
    const int cell = stack.back();
    stack.pop_back();
    const int column = cell % columns_;
    // The column tests stop the fill from wrapping between rows: in a raster 2000 wide, cell 2000
    // opens row 1, and cell 1999 is the far end of row 0.
    if (column > 0) visit(cell - 1);
    if (column + 1 < columns_) visit(cell + 1);
    if (cell >= columns_) visit(cell - columns_);
    if (cell + columns_ < int(land_.size())) visit(cell + columns_);
  }
  return openSea_;
}

// On a loaded mask, land and points outside the map answer false.
bool LandMask::ConnectedToOpenSea(float x, float z) const {
  if (!IsLoaded()) return true;  // water everywhere
  const int cell = CellAt(x, z);
  if (cell < 0) return false;
  const auto& sea = OpenSea();
  return !sea.empty() && sea[size_t(cell)];
}
