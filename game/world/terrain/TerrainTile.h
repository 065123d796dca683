#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

// One land tile of the sea map as written by the map tool: the land's triangles and its coastline
// polylines, all local to the tile's south-west corner (x east, z north, y the height).
class TerrainTile {
 public:
  int ix = 0;
  int iz = 0;
  engine::Vector2 origin{0};  // x, z of the south-west corner in WorldMap units
  float size = 2000;
  std::vector<engine::Vector3> vertices;
  std::vector<uint32_t> triangles;
  std::vector<std::vector<engine::Vector2>> walls;  // coastlines, land on their left

  // Reads "WorldMap/tiles/<ix>_<iz>" (or any resource); a missing or malformed file is logged
  // with its name and the place of the fault, and gives nothing.
  static std::optional<TerrainTile> Load(const std::string& resource);
};
