#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/world/ports/Building.h"

// The buildings and props of one place by detail level.
struct PortGraphics {
  std::string name;
  SerializableTransform portPosition;
  std::vector<Building> lowBuildings;
  std::vector<Building> mediumBuildings;
  std::vector<Building> highBuildings;
  std::vector<Building> lowProps;
  std::vector<Building> mediumProps;
  std::vector<Building> highProps;

  void Fields(engine::FieldVisitor& v) {
    v.Field("name", name);
    TransformRecord::Field(v, "portPosition", portPosition);
    v.Field("lowBuildings", lowBuildings);
    v.Field("mediumBuildings", mediumBuildings);
    v.Field("highBuildings", highBuildings);
    v.Field("lowProps", lowProps);
    v.Field("mediumProps", mediumProps);
    v.Field("highProps", highProps);
  }

  // Reads a layout resource; nullopt, with the file and the fault logged, when it is
  // missing or any of it is unreadable.
  static std::optional<PortGraphics> Load(const std::string& path);
};
