/*
 * Writes whole numbers in groups of three digits, built from the last digit to the first, with a
 * separator picked by the device's language.
 */
#include "game/missions/NumberText.h"

#include "engine/platform/DeviceInfo.h"

std::string NumberText::Grouped(int64_t value) { return Grouped(value, Separator()); }

std::string NumberText::Grouped(int64_t value, char separator) {
  const bool negative = value < 0;
  // Through unsigned, so the most negative value has a magnitude too.
  uint64_t magnitude = negative ? ~uint64_t(value) + 1 : uint64_t(value);
  std::string digits;
  int count = 0;
  // The body runs once before the test, so 0 still gives "0".
  do {
    // The separator goes in ahead of the fourth, seventh and later digits: 1234 grows as 4, 34,
    // 234, then 1,234.
    if (count > 0 && count % 3 == 0) digits.insert(digits.begin(), separator);
    digits.insert(digits.begin(), char('0' + magnitude % 10));
    magnitude /= 10;
    ++count;
  } while (magnitude > 0);
  return negative ? "-" + digits : digits;
}

char NumberText::Separator() {
  const std::string language = engine::DeviceInfo::systemLanguage();
  if (language == "French") return ' ';
  if (language == "German" || language == "Spanish" || language == "Italian" || language == "Portuguese") return '.';
  return ',';
}
