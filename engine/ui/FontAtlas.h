#pragma once
#include <memory>
#include <unordered_map>

#include "engine/math/Vector.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

class Font;

// The glyph pictures of one font at one pixel size, packed in rows into a white
// picture whose alpha (its one channel) is the glyph coverage. Glyphs are baked on
// first use: at text sizes the Latin range with the first, into a picture just tall
// enough; a face unused at a size costs nothing. New glyphs in a picture already handed out bump its
// revision so the renderer uploads it again; growing the picture makes a new one.
class FontAtlas {
 public:
  struct Glyph {
    Vector2 offset{0, 0};  // bitmap top-left from the pen on the baseline, pixels, y down
    Vector2 size{0, 0};    // pixels; zero for blanks
    Vector2 atlasPosition{0, 0};
  };

  FontAtlas(const Font& font, int pixelSize);
  // nullptr when the atlas is full.
  const Glyph* Find(char32_t code);
  // The picture as it is now; uvs are atlasPosition / picture size.
  std::shared_ptr<const Picture> texture();
  int pixelSize() const { return pixelSize_; }

 private:
  // Glyphs go in rows left to right, a pixel apart.
  struct Pen {
    int x = 1, y = 1, rowHeight = 0;
    // Where a box goes next in rows `rowWidth` wide; moves past it.
    Vector2 Place(int width, int height, int rowWidth);
  };

  void Prepare();
  // The glyph's bitmap size in pixels at this size (and its offset from the pen).
  Vector2 Box(char32_t code, Vector2* offset = nullptr) const;
  const Glyph* Bake(char32_t code);
  bool Reserve(int width, int height, Vector2& position);
  void MakeWritable(int height);

  const Font& font_;
  int pixelSize_;
  std::shared_ptr<Picture> image_;
  bool handedOut_ = false;
  bool reportedFull_ = false;
  Pen pen_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine::ui
