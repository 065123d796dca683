#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Font;

struct TextLayoutSettings {
  float fontSize = 32;
  float lineSpacing = 1;
  bool wrap = true;
  bool truncate = false;  // drop lines that fall below the box
  TextAnchor alignment = TextAnchor::UpperLeft;
  Vector2 box{0, 0};  // width and height, canvas units
};

struct PlacedGlyph {
  StyledChar style;
  // The pen on the baseline, from the box's top-left corner (x right, y up, so
  // baselines are below zero).
  Vector2 pen;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  int lineCount = 0;
  Vector2 size{0, 0};  // the widest line and the lines' total height
  float lineHeight = 0;
  Vector2 end{0, 0};   // where a character typed after the text would sit (a caret)
};

// Breaks styled text into lines (at spaces, or inside a word that can't fit; "\n"
// always) and places each character per the alignment.
class TextLayout {
 public:
  TextLayout(const Font& regular, const Font* bold) : regular_(regular), bold_(bold) {}
  TextLayoutResult Build(const std::vector<StyledChar>& text, const TextLayoutSettings& settings) const;

 private:
  struct Line {
    size_t begin = 0, end = 0;  // end exclusive, without the line break
    float width = 0;            // without trailing spaces
  };
  // Horizontal metrics of each character: its advance, and the kerning between it
  // and the character before it (which counts only inside a line).
  struct Spacing {
    std::vector<float> advance, kern;
    float Width(const std::vector<StyledChar>& text, size_t begin, size_t end) const;
  };
  const Font& FontFor(const StyledChar& c) const;
  Spacing Measure(const std::vector<StyledChar>& text, float size) const;
  static std::vector<Line> BreakLines(const std::vector<StyledChar>& text, const Spacing& spacing,
                                      const TextLayoutSettings& settings);

  const Font& regular_;
  const Font* bold_;
};

}  // namespace engine::ui
