#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector.h"

// Which tiles of the sea map hold land and where each lies ("WorldMap/tiles/index").
class TerrainTileIndex {
 public:
  struct Entry {
    int ix = 0;
    int iz = 0;
    std::string resource;  // "WorldMap/tiles/<ix>_<iz>"
  };

  // A missing or broken index is logged and lists no tiles.
  static TerrainTileIndex Load(const std::string& resource = "WorldMap/tiles/index");

  float tileSize = 2000;
  engine::Vector2 origin{-20000, -10000};
  std::vector<Entry> tiles;

  // South-west corner of a tile in WorldMap units.
  engine::Vector2 Corner(const Entry& entry) const { return origin + engine::Vector2(entry.ix, entry.iz) * tileSize; }
  // Distance on the map from (x, z) to the nearest point of the tile (0 inside it).
  float DistanceTo(const Entry& entry, float x, float z) const;
};
