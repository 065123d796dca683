/*
 * Reads the list of land tiles and measures how far a point is from one of them. A fault in the
 * header fields gives an index with no tiles, while a bad name costs only its own entry. Tile
 * names become resource paths beside the index, and their numbers give each tile's place.
 */
#include "game/world/terrain/TerrainTileIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

namespace {

// The %c catches anything after the second number: "3_12" converts two fields and passes, "3_12x"
// converts three and fails.
bool ParseName(const std::string& name, int& ix, int& iz) {
  char tail = 0;
  return std::sscanf(name.c_str(), "%d_%d%c", &ix, &iz, &tail) == 2 && ix >= 0 && iz >= 0;
}

}  // namespace

TerrainTileIndex TerrainTileIndex::Load(const std::string& resource) {
  TerrainTileIndex index;
  std::string error;
  auto text = engine::ResourcePath::ReadText(resource, &error);
  // Unreadable text becomes a null value, so the one object test below covers both failures.
  const auto root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!root.is_object()) {
    engine::Log::Error("TerrainTileIndex: \"" + resource + "\" " + (text ? "is not a JSON object" : "cannot be read (" + error + ")") +
                       "; no land is drawn");
    return index;
  }
  // A missing key gives null, which then fails the type checks.
  const auto size = root.value("tileSize", nlohmann::json());
  const auto origin = root.value("origin", nlohmann::json());
  const auto names = root.value("tiles", nlohmann::json());
  if (!size.is_number() || !(size.get<float>() > 0) || !origin.is_array() || origin.size() != 2 || !origin[0].is_number() ||
      !origin[1].is_number() || !names.is_array()) {
    engine::Log::Error("TerrainTileIndex: \"" + resource + "\" lacks tileSize, origin or tiles; no land is drawn");
    return index;
  }
  index.tileSize = size.get<float>();
  index.origin = {origin[0].get<float>(), origin[1].get<float>()};
  // Keeps the last slash: "WorldMap/index" gives "WorldMap/". With no slash, npos + 1 wraps to 0
  // and the folder is empty.
  const std::string folder = resource.substr(0, resource.find_last_of('/') + 1);
  for (size_t i = 0; i < names.size(); ++i) {
    Entry entry;
    const std::string name = names[i].is_string() ? names[i].get<std::string>() : "";
    if (!ParseName(name, entry.ix, entry.iz)) {
      engine::Log::Error("TerrainTileIndex: \"" + resource + "\" tiles[" + std::to_string(i) + "] is not a tile name; skipped");
      continue;
    }
    entry.resource = folder + name;
    index.tiles.push_back(std::move(entry));
  }
  return index;
}

float TerrainTileIndex::DistanceTo(const Entry& entry, float x, float z) const {
  const engine::Vector2 corner = Corner(entry);
  // At most one of the two gaps is positive, and 0 wins between the sides. For a 2000-unit tile at
  // 0, x = 2300 gives 300.
  const float dx = std::max({corner.x - x, 0.f, x - (corner.x + tileSize)});
  const float dz = std::max({corner.y - z, 0.f, z - (corner.y + tileSize)});
  return std::sqrt(dx * dx + dz * dz);
}
