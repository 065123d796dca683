#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/world/ports/PortSettings.h"

// The list of places, in the order every per-place list follows.
struct PortProperties {
  std::vector<PortSettings> portList;

  void Fields(engine::FieldVisitor& v) { v.Field("portList", portList); }

  // Reads the data asset at `path`. Faults are logged with the file and the place in
  // it; an entry whose portName is no place is skipped, so the rest still sail.
  static PortProperties Load(const std::string& path = "PortProperties");
};
