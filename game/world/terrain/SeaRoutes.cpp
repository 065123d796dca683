/*
 * Looks up sea distances and routes in one flat table read from a resource. Both lookups scan it
 * from the start and accept a stored pair either way round, so a route needs to be listed once
 * only.
 */
#include "game/world/terrain/SeaRoutes.h"

#include <algorithm>

#include "game/world/ports/DataFile.h"

const SeaRoutes& SeaRoutes::Get() {
  static const SeaRoutes shared = Load("WorldMap/searoutes");
  return shared;
}

SeaRoutes SeaRoutes::Load(const std::string& resource) {
  SeaRoutes table;
  if (!DataFile::Read(resource, table)) {
    engine::Log::Error("SeaRoutes: \"" + resource + "\" is missing or broken; job distances are straight lines");
    // A fresh table goes back, so nothing a failed read left in `table` gets out.
    return {};
  }
  return table;
}

std::optional<float> SeaRoutes::Distance(const std::string& from, const std::string& to) const {
  for (const Route& route : routes)
    if ((route.from == from && route.to == to) || (route.from == to && route.to == from)) return route.length;
  return std::nullopt;
}

std::vector<std::vector<engine::Vector2>> SeaRoutes::Into(const std::string& place) const {
  std::vector<std::vector<engine::Vector2>> into;
  for (const Route& route : routes) {
    if (route.to == place) into.push_back(route.points);
    // Points stored as A, B, C come out as C, B, A.
    if (route.from == place) into.emplace_back(route.points.rbegin(), route.points.rend());
  }
  return into;
}
