#pragma once
#include <string>

// Whether a word can be painted on a hull: at most maxLength characters, no control
// characters, and only characters the hull lettering's font has. An empty word is
// fine: it clears the hull.
class HullWord {
 public:
  static constexpr size_t maxLength = 12;
  enum class Verdict { Fine, TooLong, ControlCharacter, MissingGlyph };

  static Verdict Check(const std::string& word);
  // The hint shown under the text entry, empty when the word is fine.
  static std::string Hint(Verdict verdict);
};
