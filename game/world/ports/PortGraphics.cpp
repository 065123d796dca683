/*
 * Loads a layout whole or not at all: one unreadable member discards the record.
 */
#include "game/world/ports/PortGraphics.h"

#include "game/world/ports/DataFile.h"

std::optional<PortGraphics> PortGraphics::Load(const std::string& path) {
  PortGraphics record;
  if (!DataFile::Read(path, record)) return std::nullopt;
  return record;
}
