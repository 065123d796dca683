#pragma once
// Floats to and from text as <charconv> does it: the shortest digits that read back as
// the same float, and a parse of the whole text that fails on anything else.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string ShortestText(float value);
// No leading space or '+', no hex; out-of-range values fail.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
