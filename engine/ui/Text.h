#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Font;

// A text in the element's rectangle: UTF-8, with <color=#RRGGBB>…</color> and <b>…</b>
// tags, aligned 9 ways, wrapped at the rectangle's width or running past it, and
// optionally sized to fit between a minimum and maximum size. Glyphs are baked at the
// size they cover on the screen, so text stays sharp on every display.
class Text final : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& font() const { return font_; }
  void SetFont(std::string name) { font_ = std::move(name); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  HorizontalOverflow horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow o) { horizontalOverflow_ = o; }
  VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow o) { verticalOverflow_ = o; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetBestFit(bool on, int minSize, int maxSize);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool on) { richText_ = on; }

  // The layout for a rectangle of the element's space (cached while nothing changes);
  // empty when the font is missing.
  const TextLayoutResult& LayoutFor(const Rect& rect);
  // The size the text takes without wrapping.
  Vector2 PreferredSize();
  // The font size in use: fontSize, or the best fit for the rectangle.
  float FittedSize(const Rect& rect);

  void Paint(UIPainter& painter, const Rect& rect) override;
  void Fields(FieldVisitor& v) override;

 private:
  struct CacheKey {
    std::string text, font;
    float fontSize = 0, lineSpacing = 0;
    Vector2 box{-1, -1};
    bool wrap = false, truncate = false, rich = false, bestFit = false;
    int minSize = 0, maxSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool operator==(const CacheKey&) const = default;
  };

  Font* RegularFont();
  Font* BoldFont();
  TextLayoutSettings Settings(const Rect& rect, float size) const;
  float BestFit(const TextLayout& layout, const Rect& rect);
  Color GlyphColor(const StyledChar& style) const;
  void PaintGlyphs(UIPainter& painter, const Rect& rect, const TextLayoutResult& layout, float size);

  std::string text_;
  std::string font_ = "Regular";
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Overflow;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  bool richText_ = true;

  std::vector<StyledChar> parsed_;
  CacheKey cacheKey_;
  TextLayoutResult cached_;
  float cachedSize_ = 0;
  bool reportedFont_ = false;
};

}  // namespace engine::ui
