#include "engine/ui/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace engine::ui {
namespace {

constexpr int kPadding = 1;
constexpr int kMaxHeight = 4096;

// Larger sizes show a few words (big numbers, titles): their glyphs are baked as they come.
constexpr int kLargestPrebaked = 48;

// Printable ASCII and Latin-1: every letter the game's languages use.
bool IsPrebaked(char32_t c) { return (c >= 32 && c < 127) || (c >= 160 && c <= 255); }

}  // namespace

Vector2 FontAtlas::Pen::Place(int width, int height, int rowWidth) {
  if (x + width + kPadding > rowWidth) {
    x = kPadding;
    y += rowHeight + kPadding;
    rowHeight = 0;
  }
  const Vector2 at{float(x), float(y)};
  x += width + kPadding;
  rowHeight = std::max(rowHeight, height);
  return at;
}

FontAtlas::FontAtlas(const Font& font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

void FontAtlas::Prepare() {
  if (image_) return;
  image_ = std::make_shared<Picture>();
  image_->width = pixelSize_ <= 32 ? 512 : 1024;
  image_->height = 0;
  if (pixelSize_ > kLargestPrebaked) return MakeWritable(std::min(kMaxHeight, pixelSize_ * 2));
  // The Latin range packed once into a picture of just its height.
  Pen pen;
  for (char32_t c = 32; c <= 255; ++c)
    if (const Vector2 box = Box(c); IsPrebaked(c) && font_.HasGlyph(c) && box.x > 0 && box.y > 0)
      pen.Place(int(box.x), int(box.y), image_->width);
  MakeWritable(std::clamp(pen.y + pen.rowHeight + kPadding, 64, kMaxHeight));
  for (char32_t c = 32; c <= 255; ++c)
    if (IsPrebaked(c) && font_.HasGlyph(c)) Bake(c);
}

Vector2 FontAtlas::Box(char32_t code, Vector2* offset) const {
  const float scale = font_.ScaleFor(float(pixelSize_));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&font_.info(), int(code), scale, scale, &x0, &y0, &x1, &y1);
  if (offset) *offset = {float(x0), float(y0)};
  return {float(x1 - x0), float(y1 - y0)};
}

const FontAtlas::Glyph* FontAtlas::Find(char32_t code) {
  Prepare();
  auto it = glyphs_.find(code);
  if (it != glyphs_.end()) return &it->second;
  return Bake(code);
}

std::shared_ptr<const Picture> FontAtlas::texture() {
  Prepare();
  handedOut_ = true;
  return image_;
}

void FontAtlas::MakeWritable(int height) {
  if (height <= image_->height) {
    // Same size: glyphs drawn earlier keep their place, so the picture changes in
    // place and the renderer uploads it again.
    if (handedOut_) ++image_->revision;
    handedOut_ = false;
    return;
  }
  // Taller: the uvs of quads already queued this frame refer to the old height, so
  // they keep the old picture and new text gets a new one.
  auto grown = std::make_shared<Picture>();
  grown->width = image_->width;
  grown->height = height;
  grown->channels = 1;
  grown->pixels.assign(size_t(grown->width) * size_t(grown->height), 0);
  std::copy(image_->pixels.begin(), image_->pixels.end(), grown->pixels.begin());
  image_ = std::move(grown);
  handedOut_ = false;
}

bool FontAtlas::Reserve(int width, int height, Vector2& position) {
  if (width + 2 * kPadding > image_->width) return false;
  Pen next = pen_;
  position = next.Place(width, height, image_->width);
  const int needed = int(position.y) + height + kPadding;
  if (needed > kMaxHeight) return false;
  int newHeight = image_->height;
  while (newHeight < needed) newHeight *= 2;
  MakeWritable(std::min(newHeight, kMaxHeight));
  pen_ = next;
  return true;
}

const FontAtlas::Glyph* FontAtlas::Bake(char32_t code) {
  Glyph glyph;
  const Vector2 box = Box(code, &glyph.offset);
  const int w = int(box.x), h = int(box.y);
  if (w > 0 && h > 0) {
    if (!Reserve(w, h, glyph.atlasPosition)) {
      if (!reportedFull_) Log::Error("Font atlas of size " + std::to_string(pixelSize_) + " is full");
      reportedFull_ = true;
      return nullptr;
    }
    MakeWritable(image_->height);
    std::vector<unsigned char> coverage(size_t(w) * size_t(h));
    const float scale = font_.ScaleFor(float(pixelSize_));
    stbtt_MakeCodepointBitmap(&font_.info(), coverage.data(), w, h, w, scale, scale, int(code));
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        const size_t at = (size_t(glyph.atlasPosition.y) + size_t(row)) * size_t(image_->width) +
                          size_t(glyph.atlasPosition.x) + size_t(col);
        image_->pixels[at] = coverage[size_t(row) * size_t(w) + size_t(col)];
      }
    glyph.size = {float(w), float(h)};
  }
  return &glyphs_.emplace(code, glyph).first->second;
}

}  // namespace engine::ui
