#pragma once
#include <cstdint>
#include <string>

// Whole amounts of money and experience as the player's language writes them:
// 1,234,567 in English, 1.234.567 in most of Europe, 1 234 567 in French.
class NumberText {
 public:
  static std::string Grouped(int64_t value);
  static std::string Grouped(int64_t value, char separator);
  // The separator of the device's language.
  static char Separator();
};
