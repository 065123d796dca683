#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(Text);

namespace {

constexpr std::array<std::string_view, 2> kHorizontalNames = {"Wrap", "Overflow"};
constexpr std::array<std::string_view, 2> kVerticalNames = {"Truncate", "Overflow"};
constexpr int kMaxPixelSize = 512;

}  // namespace

void Text::SetBestFit(bool on, int minSize, int maxSize) {
  bestFit_ = on;
  bestFitMin_ = minSize;
  bestFitMax_ = maxSize;
}

Font* Text::RegularFont() { return Font::Get(font_); }

// Bold runs of a text use the bold face; the icon font has none.
Font* Text::BoldFont() {
  Font* bold = font_ == "Regular" ? Font::Get("Bold") : nullptr;
  return bold ? bold : RegularFont();
}

TextLayoutSettings Text::Settings(const Rect& rect, float size) const {
  TextLayoutSettings s;
  s.fontSize = size;
  s.lineSpacing = lineSpacing_;
  s.wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
  s.truncate = verticalOverflow_ == VerticalOverflow::Truncate;
  s.alignment = alignment_;
  s.box = rect.size();
  return s;
}

// The largest whole size between the limits whose lines fit the rectangle.
float Text::BestFit(const TextLayout& layout, const Rect& rect) {
  int lo = std::max(1, std::min(bestFitMin_, bestFitMax_)), hi = std::max(lo, bestFitMax_);
  auto fits = [&](int size) {
    TextLayoutSettings s = Settings(rect, float(size));
    s.truncate = false;
    const TextLayoutResult r = layout.Build(parsed_, s);
    return r.size.y <= rect.height() + 1e-3f && r.size.x <= rect.width() + 1e-3f;
  };
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return float(lo);
}

const TextLayoutResult& Text::LayoutFor(const Rect& rect) {
  const CacheKey key{text_, font_, float(fontSize_), lineSpacing_, rect.size(),
                     horizontalOverflow_ == HorizontalOverflow::Wrap, verticalOverflow_ == VerticalOverflow::Truncate,
                     richText_, bestFit_, bestFitMin_, bestFitMax_, alignment_};
  if (key == cacheKey_) return cached_;
  Font* regular = RegularFont();
  if (!regular) {
    if (!reportedFont_) Log::Error("Text '" + name() + "': font '" + font_ + "' is unavailable; it isn't drawn");
    reportedFont_ = true;
    cached_ = {};
    return cached_;
  }
  if (key.text != cacheKey_.text || key.rich != cacheKey_.rich) parsed_ = RichText::Parse(text_, richText_);
  cacheKey_ = key;
  const TextLayout layout(*regular, BoldFont());
  cachedSize_ = bestFit_ ? BestFit(layout, rect) : float(fontSize_);
  cached_ = layout.Build(parsed_, Settings(rect, cachedSize_));
  return cached_;
}

float Text::FittedSize(const Rect& rect) {
  LayoutFor(rect);
  return cachedSize_;
}

Vector2 Text::PreferredSize() {
  Font* regular = RegularFont();
  if (!regular) return {0, 0};
  const TextLayout layout(*regular, BoldFont());
  TextLayoutSettings s = Settings({}, float(fontSize_));
  s.wrap = s.truncate = false;
  return layout.Build(RichText::Parse(text_, richText_), s).size;
}

void Text::PaintGlyphs(UIPainter& painter, const Rect& rect, const TextLayoutResult& layout, float size) {
  const int pixelSize = std::clamp(int(std::lround(size * painter.pixelScale())), 1, kMaxPixelSize);
  const float unitsPerPixel = size / float(pixelSize);
  Font* fonts[2] = {RegularFont(), BoldFont()};
  // Bake every glyph first so each face's picture is final before quads refer to it.
  for (const PlacedGlyph& g : layout.glyphs) fonts[g.style.bold]->Atlas(pixelSize).Find(g.style.code);
  const Color base = DrawColor();
  for (const PlacedGlyph& g : layout.glyphs) {
    FontAtlas& atlas = fonts[g.style.bold]->Atlas(pixelSize);
    const FontAtlas::Glyph* glyph = atlas.Find(g.style.code);
    if (!glyph || glyph->size.x <= 0) continue;
    const std::shared_ptr<const Picture> picture = atlas.texture();
    const Vector2 pictureSize(picture->width, picture->height);
    const Vector2 topLeft{rect.min.x + g.pen.x + glyph->offset.x * unitsPerPixel,
                          rect.max.y + g.pen.y - glyph->offset.y * unitsPerPixel};
    const Vector2 extent = glyph->size * unitsPerPixel;
    Color c = g.style.hasColor ? Color(g.style.color.r * tint().r, g.style.color.g * tint().g,
                                       g.style.color.b * tint().b, g.style.color.a * base.a)
                               : base;
    painter.Quad({{topLeft.x, topLeft.y - extent.y}, {topLeft.x + extent.x, topLeft.y}},
                 glyph->atlasPosition / pictureSize, (glyph->atlasPosition + glyph->size) / pictureSize, c, picture);
  }
}

void Text::Paint(UIPainter& painter, const Rect& rect) {
  if (text_.empty()) return;
  const TextLayoutResult& layout = LayoutFor(rect);
  if (layout.glyphs.empty()) return;
  PaintGlyphs(painter, rect, layout, cachedSize_);
}

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("text", text_);
  v.Field("font", font_);
  v.Field("fontSize", fontSize_);
  EnumField(v, "alignment", alignment_, kTextAnchorNames);
  EnumField(v, "horizontalOverflow", horizontalOverflow_, kHorizontalNames);
  EnumField(v, "verticalOverflow", verticalOverflow_, kVerticalNames);
  v.Field("lineSpacing", lineSpacing_);
  v.Field("resizeTextForBestFit", bestFit_);
  v.Field("resizeTextMinSize", bestFitMin_);
  v.Field("resizeTextMaxSize", bestFitMax_);
  v.Field("supportRichText", richText_);
}

}  // namespace engine::ui
