#include "game/text/UpperCase.h"

#include "engine/ui/Utf8.h"

namespace {

char32_t Upper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 0x20;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;  // à..þ except ÷
  if (cp == 0xFF) return 0x178;                                     // ÿ
  if (cp == 0x131) return 'I';                                      // dotless ı
  if (cp == 0x17F) return 'S';                                      // long ſ
  // Latin Extended-A pairs capitals with small letters: even/odd in 0100-0137 and
  // 014A-0177, odd/even in 0139-0148 and 0179-017E.
  const bool evenPairs = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
  const bool oddPairs = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
  if ((evenPairs && cp % 2 == 1) || (oddPairs && cp % 2 == 0)) return cp - 1;
  return cp;
}

}  // namespace

std::string ToUpperCase(std::string_view text) {
  std::u32string upper;
  upper.reserve(text.size());
  for (char32_t cp : engine::ui::Utf8::Decode(text)) {
    if (cp == U'ß') {
      upper += U"SS";
    } else {
      upper += Upper(cp);
    }
  }
  return engine::ui::Utf8::Encode(upper);
}
