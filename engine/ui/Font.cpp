/*
 * Loads TrueType fonts by name and measures their text through stb_truetype. Get looks a name up
 * in a cache and, on the first request, reads the file and hands its bytes to FromBytes, which
 * checks them before the library parses them. The measuring methods read font units and scale them
 * to the requested size. The font owns its bytes, since stb_truetype keeps pointing into them,
 * along with one atlas per pixel size.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/FontAtlas.h"

namespace engine::ui {
namespace {

struct FontFile {
  const char* name;
  const char* file;
  const char* systemFolder;
};

// Packaged copies under the resource folder's "Fonts/" win; the desktop build also
// finds the system's copies.
constexpr FontFile kFonts[] = {
    {"Regular", "DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/"},
    {"Bold", "DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/"},
    {"Icons", "fontawesome-webfont.ttf", "/usr/share/fonts/truetype/font-awesome/"},
};

std::optional<std::vector<uint8_t>> ReadFontFile(const FontFile& f, std::string& error) {
  if (auto bytes = ResourcePath::ReadBytes(std::string("Fonts/") + f.file)) return bytes;
  return FileSystem::ReadAll(std::string(f.systemFolder) + f.file, &error);
}

std::unique_ptr<Font> LoadNamed(const std::string& name) {
  for (const FontFile& f : kFonts) {
    if (name != f.name) continue;
    std::string error;
    auto bytes = ReadFontFile(f, error);
    auto font = bytes ? Font::FromBytes(std::move(*bytes), &error) : nullptr;
    // The text in error comes from whichever step failed, reading or parsing.
    if (!font) Log::Error("Font '" + name + "' (" + f.file + ") couldn't be loaded: " + error);
    return font;
  }
  Log::Error("Unknown font '" + name + "' (known: Regular, Bold, Icons)");
  return nullptr;
}

// Does no bounds check, so the caller must make sure the bytes exist. The bytes 01 02 give 258.
uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + size_t(i)];
  return v;
}

// The font reader trusts the table directory, so a damaged file is caught here:
// every table must lie inside the file.
bool TablesInBounds(const std::vector<uint8_t>& b) {
  if (b.size() < 12) return false;
  const size_t tables = BigEndian(b, 4, 2);
  // The header takes 12 bytes and each table record 16, so ten tables need at least 172 bytes.
  // This must hold before the loop reads the records.
  if (12 + tables * 16 > b.size()) return false;
  for (size_t t = 0; t < tables; ++t) {
    const size_t record = 12 + t * 16;
    // Held in 64 bits so that the sum of two large 32-bit values can't wrap round and pass the
    // test.
    const uint64_t offset = BigEndian(b, record + 8, 4), length = BigEndian(b, record + 12, 4);
    if (offset + length > b.size()) return false;
  }
  return true;
}

}  // namespace

Font::Font() : info_(std::make_unique<stbtt_fontinfo>()) {}
// Defined here, where stbtt_fontinfo is a complete type, as the unique_ptr needs for deleting it.
Font::~Font() = default;

Font* Font::Get(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Font>> loaded;
  auto it = loaded.find(name);
  // A failed load is stored as null too, so a missing font is logged once and not read from disk
  // again.
  if (it == loaded.end()) it = loaded.emplace(name, LoadNamed(name)).first;
  return it->second.get();
}

std::unique_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string* error) {
  std::unique_ptr<Font> font(new Font());
  font->bytes_ = std::move(bytes);
  // The order matters: the table check runs before the library follows any offset. A font
  // collection, whose first font doesn't start at offset 0, is refused.
  if (!TablesInBounds(font->bytes_) || stbtt_GetFontOffsetForIndex(font->bytes_.data(), 0) != 0 ||
      !stbtt_InitFont(font->info_.get(), font->bytes_.data(), 0)) {
    if (error) *error = "not a TrueType font";
    return nullptr;
  }
  return font;
}

float Font::ScaleFor(float size) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), size); }

Font::LineMetrics Font::Metrics(float size) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  const float k = ScaleFor(size);
  return {float(ascent) * k, float(descent) * k, float(gap) * k};
}

float Font::Advance(char32_t code, float size) const {
  // Advances are cached in font units, so one entry serves all sizes: 1024 units in a font of 2048
  // per em are 10 pixels at size 20.
  auto it = advances_.find(code);
  if (it == advances_.end()) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info_.get(), int(code), &advance, &bearing);
    it = advances_.emplace(code, advance).first;
  }
  return float(it->second) * ScaleFor(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return float(stbtt_GetCodepointKernAdvance(info_.get(), int(left), int(right))) * ScaleFor(size);
}

// Glyph index 0 stands for a missing character.
bool Font::HasGlyph(char32_t code) const { return stbtt_FindGlyphIndex(info_.get(), int(code)) != 0; }

FontAtlas& Font::Atlas(int pixelSize) {
  // The lookup creates an empty entry for a new size, which the next line fills.
  auto& atlas = atlases_[pixelSize];
  if (!atlas) atlas = std::make_unique<FontAtlas>(*this, pixelSize);
  return *atlas;
}

}  // namespace engine::ui
