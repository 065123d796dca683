/*
 * Translates between layer names and numbers through one fixed table, which GetMask also reaches
 * through NameToLayer.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

const std::array<std::string, 32>& Names() {
  // The position is the layer number: "Water" is at index 4, so GetMask gives it 1 << 4 = 16.
  // Inserting or moving a name renumbers the layers after it.
  static const std::array<std::string, 32> names = {
      "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
      "Map", "Bot", "Boat", "PropsSmall", "PropsMedium", "PropsLarge", "NonReflectedSmall",
      "NonReflectedMedium", "NonReflectedLarge", "Parking", "Clouds", "Harbor", "", "", "", "",
      "", "", "", "", "", "", "", ""};
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return int(i);
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  // Static, so the reference returned for an out-of-range layer stays valid.
  static const std::string none;
  if (layer < 0 || layer >= 32) return none;
  return Names()[size_t(layer)];
}

}  // namespace engine
