#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine::ui {

// Colours written as text: "#RRGGBB" or "#RRGGBBAA".
class ColorText {
 public:
  static std::optional<Color> Parse(std::string_view text);
};

}  // namespace engine::ui
