#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/resources/FieldVisitor.h"

// The routes by sea between every two places, point to point on the map (x east, y north), as
// tools/searoutes plans them into "WorldMap/searoutes". A missing or broken table knows no route,
// and callers measure straight lines instead.
class SeaRoutes {
 public:
  struct Route {
    std::string from, to;
    float length = 0;                     // world units along the points
    std::vector<engine::Vector2> points;  // from the first place's point to the second's

    void Fields(engine::FieldVisitor& v) {
      v.Field("from", from);
      v.Field("to", to);
      v.Field("length", length);
      v.Field("points", points);
    }
  };
  std::vector<Route> routes;  // each pair once, either way round

  void Fields(engine::FieldVisitor& v) { v.Field("routes", routes); }

  // The shared table, loaded on first use.
  static const SeaRoutes& Get();
  static SeaRoutes Load(const std::string& resource);

  // World units by sea between two places' points, either way round; nullopt when unknown.
  std::optional<float> Distance(const std::string& from, const std::string& to) const;
  // The points of every route that ends at `place`, each running toward it.
  std::vector<std::vector<engine::Vector2>> Into(const std::string& place) const;
};
