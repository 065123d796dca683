/*
 * Loads the list of places and passes on just the entries with a known, unrepeated name, in file
 * order.
 */
#include "game/world/ports/PortProperties.h"

#include <set>

#include "engine/core/Log.h"
#include "game/world/ports/DataFile.h"

PortProperties PortProperties::Load(const std::string& path) {
  PortProperties read;
  // The result is ignored on purpose: after a fault, the entries that could be read are still
  // used.
  DataFile::Read(path, read);
  PortProperties usable;
  std::set<std::string> seen;
  for (size_t i = 0; i < read.portList.size(); ++i) {
    PortSettings& entry = read.portList[i];
    const std::string where = "'" + path + "' portList[" + std::to_string(i) + "]";
    if (!ParseEnum<AllPorts>(entry.portName)) {
      engine::Log::Error(where + ": '" + entry.portName + "' is no place; the entry is skipped");
    } else if (!seen.insert(entry.portName).second) {
      engine::Log::Error(where + ": '" + entry.portName + "' is listed twice; the entry is skipped");
    } else {
      // Moved only here, after the checks and messages that need portName.
      usable.portList.push_back(std::move(entry));
    }
  }
  return usable;
}
