#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Image.h"

// The committed world map as the tests see it: land polygons, the land mask and the places, with
// point queries in world units (x east, z north).
class WorldMapData {
 public:
  struct Point {
    double x = 0;
    double z = 0;
  };

  // Loads once; a missing or broken file fails the calling test through IsLoaded().
  static const WorldMapData& Get();

  bool IsLoaded() const { return loaded_; }
  const std::string& Error() const { return error_; }

  Point Project(double lon, double lat) const;
  bool IsLandPolygon(Point p) const;
  double DistanceToCoast(Point p) const;
  double LandArea() const;

  bool IsLandMask(Point p) const;
  // Mask cells reached by water from the cell of `from` (4-neighbour flood fill).
  std::vector<bool> WaterReachableFrom(Point from) const;
  bool Reached(const std::vector<bool>& reached, Point p) const;

  const nlohmann::json& Places() const { return places_; }
  const nlohmann::json& Land() const { return land_; }

 private:
  WorldMapData();
  int CellIndex(Point p) const;

  bool loaded_ = false;
  std::string error_;
  nlohmann::json land_;
  nlohmann::json places_;
  std::vector<std::vector<std::vector<Point>>> polygons_;  // polygon -> rings -> points (open)
  std::shared_ptr<engine::Image> mask_;
  double lon0_ = 0, lat0_ = 0, unitsPerLon_ = 0, unitsPerLat_ = 0;
  double minX_ = 0, maxZ_ = 0, cell_ = 0;
};
