/*
 * Lays out a string in a rectangle and paints it as textured quads from font atlases. Paint asks
 * LayoutFor for the placed glyphs, which parses the text, picks the font size and runs TextLayout
 * when an input has changed. PaintGlyphs then bakes the glyphs for the screen's scale and sends
 * them to the painter in runs that share a picture. The setters only store values: LayoutFor
 * notices a change by comparing a key of its inputs with the last one.
 */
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
#include "engine/ui/UIMesh.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(Text);

namespace {

constexpr std::array<std::string_view, 2> kHorizontalNames = {"Wrap", "Overflow"};
constexpr std::array<std::string_view, 2> kVerticalNames = {"Truncate", "Overflow"};
constexpr int kMaxPixelSize = 512;

// Large sizes are baked in steps, so best-fit texts don't each get an atlas of their
// own; the glyphs are drawn at their exact size all the same.
int BakedPixelSize(float pixels) {
  const int exact = std::clamp(int(std::lround(pixels)), 1, kMaxPixelSize);
  const int step = exact <= 24 ? 1 : exact <= 64 ? 2 : 4;
  // Rounds to the nearest step: 65 gives (65 + 2) / 4 * 4 = 64 and 67 gives 68. The limit of 512
  // is itself a multiple of 4, so rounding can't pass it.
  return (exact + step / 2) / step * step;
}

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
    // With truncation on, lines that don't fit would be dropped before measuring, and too large a
    // size would seem to fit.
    s.truncate = false;
    const TextLayoutResult r = layout.Build(parsed_, s);
    return r.size.y <= rect.height() + 1e-3f && r.size.x <= rect.width() + 1e-3f;
  };
  // Halves the range, taking it that sizes below a fitting one fit too. From 10 to 40 it tries 25;
  // if that fits, then 33. When no tried size fits, the lower limit is returned untested.
  while (lo < hi) {
    // Rounds up so that lo = mid makes progress: with 10 and 11 left, rounding down would try 10
    // for ever.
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
  // A fresh cacheKey_ has a box of -1 by -1, which no rectangle of non-negative size equals, so
  // the first call builds a layout.
  if (key == cacheKey_) return cached_;
  Font* regular = RegularFont();
  if (!regular) {
    if (!reportedFont_) Log::Error("Text '" + name() + "': font '" + font_ + "' is unavailable; it isn't drawn");
    reportedFont_ = true;
    cached_ = {};
    return cached_;
  }
  // Compares with the old key, so this has to come before the key is replaced, and before BestFit,
  // which reads parsed_. A mere resize keeps the parsed text.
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
  // The empty rectangle does no harm, because the box doesn't affect the measured size once
  // wrapping and truncation are off.
  TextLayoutSettings s = Settings({}, float(fontSize_));
  s.wrap = s.truncate = false;
  return layout.Build(RichText::Parse(text_, richText_), s).size;
}

Color Text::GlyphColor(const StyledChar& style) const {
  const Color base = DrawColor();
  if (!style.hasColor) return base;
  // A colour tag replaces the text's own colour but still takes the tint, and its alpha is scaled
  // by the base alpha so that it fades with the rest.
  return {style.color.r * tint().r, style.color.g * tint().g, style.color.b * tint().b, style.color.a * base.a};
}

void Text::PaintGlyphs(UIPainter& painter, const Rect& rect, const TextLayoutResult& layout, float size) {
  const int pixelSize = BakedPixelSize(size * painter.pixelScale());
  // Undoes the rounding of the baked size: at size 32 and scale 2.1, 67.2 pixels are baked as 68,
  // and each baked pixel then covers 32 / 68 units.
  const float unitsPerPixel = size / float(pixelSize);
  FontAtlas* atlases[2] = {&RegularFont()->Atlas(pixelSize), &BoldFont()->Atlas(pixelSize)};
  // Bake every glyph first so each face's picture is final before quads refer to it.
  for (const PlacedGlyph& g : layout.glyphs) atlases[g.style.bold]->Find(g.style.code);
  // Runs of glyphs from the same picture go to the painter together.
  UIMesh run;
  std::shared_ptr<const Picture> runPicture;
  auto flush = [&] {
    painter.Triangles(std::move(run.vertices), run.indices, runPicture);
    run = {};
  };
  for (const PlacedGlyph& g : layout.glyphs) {
    const FontAtlas::Glyph* glyph = atlases[g.style.bold]->Find(g.style.code);
    if (!glyph || glyph->size.x <= 0) continue;
    std::shared_ptr<const Picture> picture = atlases[g.style.bold]->texture();
    // The finished quads must go out before runPicture changes, as flush draws them with it. For
    // the first glyph the run is empty and the painter ignores it.
    if (picture != runPicture) {
      flush();
      runPicture = std::move(picture);
    }
    const Vector2 pictureSize(runPicture->width, runPicture->height);
    // Pens are measured from the box's top-left corner with y up, hence max.y plus a negative
    // value. Snapping the pen keeps the baked pixels on screen pixels.
    const Vector2 pen = painter.PixelSnapped({rect.min.x + g.pen.x, rect.max.y + g.pen.y});
    const Vector2 topLeft{pen.x + glyph->offset.x * unitsPerPixel, pen.y - glyph->offset.y * unitsPerPixel};
    const Vector2 extent = glyph->size * unitsPerPixel;
    run.AddQuad({{topLeft.x, topLeft.y - extent.y}, {topLeft.x + extent.x, topLeft.y}},
                {glyph->atlasPosition / pictureSize, (glyph->atlasPosition + glyph->size) / pictureSize},
                GlyphColor(g.style));
  }
  flush();
}

void Text::Paint(UIPainter& painter, const Rect& rect) {
  if (text_.empty()) return;
  const TextLayoutResult& layout = LayoutFor(rect);
  // LayoutFor gives no glyphs when it finds no font, and PaintGlyphs uses the font without a
  // check.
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
