/*
 * Checks a hull word character by character, stopping at the first fault, and turns the verdict
 * into a hint for the player.
 */
#include "game/harbor/HullWord.h"

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"
#include "game/text/TextLoaderManager.h"

namespace {

constexpr const char* kHullFont = "Bold";

}  // namespace

HullWord::Verdict HullWord::Check(const std::string& word) {
  // Length is counted in decoded characters, not bytes: an accented letter of two bytes counts
  // once.
  const std::u32string codes = engine::ui::Utf8::Decode(word);
  if (codes.size() > maxLength) return Verdict::TooLong;
  const engine::ui::Font* font = engine::ui::Font::Get(kHullFont);
  for (char32_t c : codes) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return Verdict::ControlCharacter;
    // A space needs no glyph, and without the font this test is skipped.
    if (c != U' ' && font && !font->HasGlyph(c)) return Verdict::MissingGlyph;
  }
  return Verdict::Fine;
}

std::string HullWord::Hint(Verdict verdict) {
  switch (verdict) {
    case Verdict::Fine: return "";
    case Verdict::TooLong: return TextLoaderManager::GetText("HullWordTooLong", true);
    case Verdict::ControlCharacter:
    case Verdict::MissingGlyph: return TextLoaderManager::GetText("HullWordBadLetter", true);
  }
  return "";
}
