#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Where the sea map has land, from the committed raster (20 units a cell, row 0 the northern edge),
// in WorldMap local units: x east, z north. A missing or broken raster answers "water everywhere".
class LandMask {
 public:
  static constexpr float kMinX = -20000, kMaxX = 20000, kMinZ = -10000, kMaxZ = 10000;

  // The shared mask of "WorldMap/landmask", loaded on first use.
  static const LandMask& Get();
  // A mask from any picture resource; errors are logged with the resource name.
  static std::shared_ptr<LandMask> Load(const std::string& resource);

  bool IsLoaded() const { return columns_ > 0; }
  bool IsLand(float x, float z) const;
  bool IsWater(float x, float z) const { return !IsLand(x, z); }
  // Approximate distance to the nearest land cell, capped at maxRadius (0 on land).
  float DistanceToLand(float x, float z, float maxRadius) const;
  // Whether water links the point to the big western/central basin (4-neighbour flood fill).
  bool ConnectedToOpenSea(float x, float z) const;

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  float cellSize() const { return cell_; }
  bool LandCell(int column, int row) const;

 private:
  LandMask() = default;
  bool Decode(const std::vector<uint8_t>& bytes, const std::string& resource);
  // -1 outside the map.
  int CellAt(float x, float z) const;
  const std::vector<bool>& OpenSea() const;

  int columns_ = 0;
  int rows_ = 0;
  float cell_ = 20;
  std::vector<bool> land_;
  mutable std::vector<bool> openSea_;  // flood-filled on first question
};
