/*
 * Turns hex colour text into a Color, giving nullopt for a wrong length, a missing # or a bad
 * digit.
 */
#include "engine/ui/ColorText.h"

namespace engine::ui {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ColorText::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float parts[4] = {0, 0, 0, 1};
  // Here i is 1, 3, 5 and, with alpha, 7, which i / 2 maps to parts 0 to 3; "#FF8000" leaves alpha
  // at 1.
  for (size_t i = 1; i + 1 < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    parts[i / 2] = float(hi * 16 + lo) / 255.0f;
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace engine::ui
