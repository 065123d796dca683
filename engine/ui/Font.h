#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace engine::ui {

class FontAtlas;

// A TrueType font. Sizes are em sizes in pixels (or canvas units: metrics scale
// linearly); glyph pictures are baked per pixel size into atlases.
class Font {
 public:
  struct LineMetrics {
    float ascent = 0, descent = 0, lineGap = 0;  // descent is negative
    float lineHeight() const { return ascent - descent + lineGap; }
  };

  // The game's fonts by name: "Regular", "Bold", "Icons". Loaded once; nullptr with
  // one logged error when the name or its file is unknown.
  static Font* Get(const std::string& name);
  // nullptr (with the reason) when the bytes are not a font.
  static std::unique_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string* error);
  ~Font();

  LineMetrics Metrics(float size) const;
  float Advance(char32_t code, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  bool HasGlyph(char32_t code) const;
  FontAtlas& Atlas(int pixelSize);
  const stbtt_fontinfo& info() const { return *info_; }
  // Pixels per font unit at an em size.
  float ScaleFor(float size) const;

 private:
  Font();

  std::vector<uint8_t> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  mutable std::unordered_map<char32_t, int> advances_;  // font units
  std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine::ui
