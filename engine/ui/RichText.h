#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

// One character of a text with its style.
struct StyledChar {
  char32_t code = 0;
  bool bold = false;
  bool hasColor = false;
  Color color;
};

// Reads the tags texts use: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> and
// <b> ... </b>. Tags nest; a closing tag ends the latest open tag of its kind; a tag
// left open runs to the end. Anything else that looks like a tag (unknown names, bad
// colours, a closing tag with nothing open) is ordinary text and shows as written.
class RichText {
 public:
  static std::vector<StyledChar> Parse(std::string_view utf8, bool tags = true);

 private:
  enum class Kind { Color, Bold };
  struct Open {
    Kind kind;
    Color color;
  };
  // Applies the tag at text[i] (which is '<') and returns its length, or 0 when it is
  // not a tag this reader knows.
  static size_t ApplyTag(std::u32string_view text, size_t i, std::vector<Open>& open);
  static StyledChar Style(char32_t code, const std::vector<Open>& open);
};

}  // namespace engine::ui
