/*
 * Reads one land tile from JSON and hands it over complete or not at all. Load fetches and parses
 * the text, then Parse checks and copies each member through small helpers that throw with the
 * place of the fault. Load turns those exceptions into a log line and an empty result. Vertices
 * must be read before triangles, whose indices are checked against the vertex count.
 */
#include "game/world/terrain/TerrainTile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

using nlohmann::json;

namespace {

struct BadTile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The reference points into `node`, so the JSON tree has to outlive it.
const json& Member(const json& node, const char* name) {
  auto it = node.find(name);
  if (it == node.end()) throw BadTile(std::string("missing '") + name + "'");
  return *it;
}

float Number(const json& node, const std::string& where) {
  if (!node.is_number()) throw BadTile(where + " is not a number");
  // A number too big for a float, such as 1e39, becomes infinite here and is refused by the next
  // check.
  const float value = node.get<float>();
  if (!std::isfinite(value)) throw BadTile(where + " is not finite");
  return value;
}

// An empty list passes, as 0 is a multiple of anything; `multipleOf` itself must not be 0.
const json& Array(const json& node, const std::string& where, size_t multipleOf) {
  if (!node.is_array()) throw BadTile(where + " is not a list");
  if (node.size() % multipleOf) throw BadTile(where + " has " + std::to_string(node.size()) + " numbers, not a multiple of " +
                                              std::to_string(multipleOf));
  return node;
}

void ReadVertices(const json& node, TerrainTile& tile) {
  const json& list = Array(node, "vertices", 3);
  tile.vertices.reserve(list.size() / 3);
  for (size_t i = 0; i < list.size(); i += 3) {
    // The place is that of the vertex's first number, so a fault in entry 4 or 5 is reported as
    // vertices[3].
    const std::string where = "vertices[" + std::to_string(i) + "]";
    tile.vertices.emplace_back(Number(list[i], where), Number(list[i + 1], where), Number(list[i + 2], where));
  }
}

void ReadTriangles(const json& node, TerrainTile& tile) {
  const json& list = Array(node, "triangles", 3);
  tile.triangles.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const json& index = list[i];
    // With 4 vertices, 0 to 3 pass. The integer test comes first, so 1.0 is refused rather than
    // rounded.
    if (!index.is_number_integer() || index.get<int64_t>() < 0 || index.get<uint64_t>() >= tile.vertices.size())
      throw BadTile("triangles[" + std::to_string(i) + "] is not a vertex index");
    tile.triangles.push_back(index.get<uint32_t>());
  }
}

void ReadWalls(const json& node, TerrainTile& tile) {
  if (!node.is_array()) throw BadTile("walls is not a list");
  for (size_t w = 0; w < node.size(); ++w) {
    const std::string where = "walls[" + std::to_string(w) + "]";
    const json& line = Array(node[w], where, 2);
    // The reference holds while this line is read, because the next wall is added only afterwards.
    auto& wall = tile.walls.emplace_back();
    for (size_t i = 0; i < line.size(); i += 2)
      wall.emplace_back(Number(line[i], where), Number(line[i + 1], where));
  }
}

TerrainTile Parse(const json& root) {
  if (!root.is_object()) throw BadTile("not a JSON object");
  TerrainTile tile;
  const json& index = Member(root, "tile");
  const json& origin = Member(root, "origin");
  if (!index.is_array() || index.size() != 2 || !index[0].is_number_integer() || !index[1].is_number_integer())
    throw BadTile("tile is not [ix, iz]");
  if (!origin.is_array() || origin.size() != 2) throw BadTile("origin is not [x, z]");
  tile.ix = index[0].get<int>();
  tile.iz = index[1].get<int>();
  tile.origin = {Number(origin[0], "origin"), Number(origin[1], "origin")};
  tile.size = Number(Member(root, "size"), "size");
  if (!(tile.size > 0)) throw BadTile("size is not positive");
  ReadVertices(Member(root, "vertices"), tile);
  ReadTriangles(Member(root, "triangles"), tile);
  // Walls are optional: without them the list stays empty, and the mesh builder adds no skirt or
  // coast wall.
  if (root.contains("walls")) ReadWalls(root["walls"], tile);
  return tile;
}

}  // namespace

std::optional<TerrainTile> TerrainTile::Load(const std::string& resource) {
  std::string error;
  auto text = engine::ResourcePath::ReadText(resource, &error);
  if (!text) {
    engine::Log::Error("TerrainTile: cannot read \"" + resource + "\" (" + error + "); the tile stays empty");
    return std::nullopt;
  }
  // The false turns parse exceptions off; bad text comes back as a discarded value instead.
  const json root = json::parse(*text, nullptr, false);
  if (root.is_discarded()) {
    engine::Log::Error("TerrainTile: \"" + resource + "\" is not valid JSON; the tile stays empty");
    return std::nullopt;
  }
  // The tile under construction is local to Parse, so a throw drops it whole and no half-read tile
  // gets out.
  try {
    return Parse(root);
  } catch (const BadTile& fault) {
    engine::Log::Error("TerrainTile: \"" + resource + "\": " + fault.what() + "; the tile stays empty");
  } catch (const json::exception& fault) {
    engine::Log::Error("TerrainTile: \"" + resource + "\": " + fault.what() + "; the tile stays empty");
  }
  return std::nullopt;
}
