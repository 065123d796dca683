/*
 * Turns styled characters into glyph positions inside a box. Build first has Measure collect
 * advances and kerning, then has BreakLines cut the text into index ranges, and last places each
 * line by the alignment. Line widths leave out trailing spaces, so these don't shift centred or
 * right-aligned text.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>
#include <string>

#include "engine/ui/Font.h"

namespace engine::ui {
namespace {

constexpr size_t kNone = std::string::npos;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// A long word (a folder path, an address) may break after these rather than mid-name.
bool BreaksAfter(char32_t c) { return c == U'/' || c == U'\\' || c == U'-' || c == U'_'; }

}  // namespace

const Font& TextLayout::FontFor(const StyledChar& c) const { return c.bold && bold_ ? *bold_ : regular_; }

TextLayout::Spacing TextLayout::Measure(const std::vector<StyledChar>& text, float size) const {
  Spacing s;
  s.advance.resize(text.size());
  s.kern.resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const Font& font = FontFor(text[i]);
    s.advance[i] = font.Advance(text[i].code, size);
    // Kerning is looked up within one face, so a pair that crosses between regular and bold gets
    // 0.
    if (i > 0 && text[i - 1].bold == text[i].bold) s.kern[i] = font.Kerning(text[i - 1].code, text[i].code, size);
  }
  return s;
}

float TextLayout::Spacing::Width(const std::vector<StyledChar>& text, size_t begin, size_t end) const {
  while (end > begin && IsSpace(text[end - 1].code)) --end;
  float width = 0;
  // The first character's kerning belongs to a pair split by the line start, so it is left out,
  // just as Build does when placing.
  for (size_t i = begin; i < end; ++i) width += advance[i] + (i > begin ? kern[i] : 0);
  return width;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<StyledChar>& text, const Spacing& spacing,
                                                     const TextLayoutSettings& settings) {
  std::vector<Line> lines;
  size_t begin = 0, lastSpace = kNone, lastBreakAfter = kNone;
  auto endLine = [&](size_t end, size_t next) {
    lines.push_back({begin, end, spacing.Width(text, begin, end)});
    begin = next;
    lastSpace = lastBreakAfter = kNone;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i].code;
    if (c == U'\n') {
      endLine(i, i + 1);
      continue;
    }
    // Spaces may hang past the edge; anything else that doesn't fit starts a new line,
    // at the line's last space or slash, else right here.
    if (settings.wrap && i > begin && !IsSpace(c) && spacing.Width(text, begin, i + 1) > settings.box.x + 1e-3f) {
      // The later of the two break points wins. A slash stays on the line it ends, while the space
      // is dropped.
      if (lastBreakAfter != kNone && (lastSpace == kNone || lastBreakAfter > lastSpace))
        endLine(lastBreakAfter + 1, lastBreakAfter + 1);
      else if (lastSpace != kNone)
        endLine(lastSpace, lastSpace + 1);
      else
        endLine(i, i);
    }
    if (IsSpace(c)) lastSpace = i;
    if (BreaksAfter(c) && i > begin) lastBreakAfter = i;
  }
  // Runs for empty text and after a final line break too, so both end with an empty line that can
  // hold the caret.
  lines.push_back({begin, text.size(), spacing.Width(text, begin, text.size())});
  return lines;
}

TextLayoutResult TextLayout::Build(const std::vector<StyledChar>& text, const TextLayoutSettings& settings) const {
  TextLayoutResult result;
  const Font::LineMetrics metrics = regular_.Metrics(settings.fontSize);
  result.lineHeight = metrics.lineHeight() * settings.lineSpacing;
  const Spacing spacing = Measure(text, settings.fontSize);
  std::vector<Line> lines = BreakLines(text, spacing, settings);
  if (settings.truncate && result.lineHeight > 0) {
    // The small addition keeps a line that fits exactly from being lost to float rounding. A box
    // 100 high with lines of 40 keeps 2.
    const auto fitting = size_t(std::max(0.0f, std::floor(settings.box.y / result.lineHeight + 1e-4f)));
    if (lines.size() > fitting) lines.resize(fitting);
  }
  result.lineCount = int(lines.size());
  for (const Line& line : lines) result.size.x = std::max(result.size.x, line.width);
  result.size.y = float(lines.size()) * result.lineHeight;

  const Vector2 anchor = AnchorFraction(settings.alignment);
  // The free height above the text: a box of 100 with 80 of text, aligned to the middle, gives 10.
  // It is negative when the text is taller than the box, which then overflows on both sides if
  // centred.
  const float top = (settings.box.y - result.size.y) * (1 - anchor.y);
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    Vector2 pen{(settings.box.x - line.width) * anchor.x, -(top + metrics.ascent + float(l) * result.lineHeight)};
    for (size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) pen.x += spacing.kern[i];
      result.glyphs.push_back({text[i], pen});
      pen.x += spacing.advance[i];
    }
    // Overwritten by each line, so the last one kept sets the caret.
    result.end = pen;
  }
  return result;
}

}  // namespace engine::ui
