/*
 * Turns a string into a mesh with one textured quad per visible glyph. Build splits the text into
 * lines, lays them out in atlas pixels around the object's origin, and places the corners in world
 * space, turned to the view for a billboard. Texture coordinates are filled in only after the last
 * glyph is looked up, because the atlas can change size until then.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Utf8.h"

namespace engine {

REGISTER_COMPONENT(TextMesh);

namespace {

constexpr std::array<std::string_view, 3> kAlignmentNames{"Left", "Center", "Right"};

std::vector<std::u32string> Lines(const std::string& text) {
  // Starts with one empty line, so back() is valid at once; "A\n" gives two lines, the second
  // empty.
  std::vector<std::u32string> lines(1);
  for (char32_t c : ui::Utf8::Decode(text)) {
    if (c == U'\n')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  return lines;
}

float LineWidth(const ui::Font& font, const std::u32string& line, float size) {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i)
    width += font.Advance(line[i], size) + (i + 1 < line.size() ? font.Kerning(line[i], line[i + 1], size) : 0);
  return width;
}

}  // namespace

void TextMesh::Fields(FieldVisitor& v) {
  v.Field("text", text);
  v.Field("color", color);
  v.Field("font", font);
  v.Field("fontSize", fontSize);
  v.Field("characterSize", characterSize);
  v.Field("lineSpacing", lineSpacing);
  ui::EnumField(v, "alignment", alignment, kAlignmentNames);
  v.Field("billboard", billboard);
  MaterialField(v);
}

void TextMesh::Build(const ViewBasis& view, Mesh& out) {
  // Cleared before the early return, so empty text or a missing font leaves no old glyphs behind.
  out.Clear();
  ui::Font* f = text.empty() ? nullptr : ui::Font::Get(font);
  if (!f) return;
  const float size = float(std::clamp(fontSize, 4, 256));
  ui::FontAtlas& atlas = f->Atlas(int(size));
  const ui::Font::LineMetrics metrics = f->Metrics(size);
  const auto lines = Lines(text);
  const float lineHeight = metrics.lineHeight() * lineSpacing;
  // Centres the block: two lines of height 80 with ascent 60 put the first baseline at 80 - 60 =
  // 20 and the second at -60.
  float baseline = float(lines.size()) * lineHeight * 0.5f - metrics.ascent;
  // Pixels to world units by the clamped size, so a fontSize beyond the limits changes sharpness
  // but not the text's size: at 64, a glyph 32 pixels wide covers half of characterSize.
  const float scale = characterSize / size;
  const Vector3 origin = transform()->position();
  const Vector3 lossy = transform()->lossyScale();
  auto place = [&](float x, float y) {
    if (!billboard) return transform()->TransformPoint(Vector3(x, y, 0) * scale);
    // A billboard drops the object's rotation but keeps its position and scale.
    return origin + view.right * (x * scale * lossy.x) + view.up * (y * scale * lossy.y);
  };

  std::vector<const ui::FontAtlas::Glyph*> glyphs;
  for (const std::u32string& line : lines) {
    const float width = LineWidth(*f, line, size);
    float pen = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? -width * 0.5f : -width;
    for (size_t i = 0; i < line.size(); ++i) {
      const ui::FontAtlas::Glyph* g = atlas.Find(line[i]);
      // Glyphs with no picture, such as a space, make no quad but still move the pen below.
      if (g && g->size.x > 0) {
        const float left = pen + g->offset.x, top = baseline - g->offset.y;
        const auto base = uint32_t(out.positions.size());
        out.positions.insert(out.positions.end(), {place(left, top - g->size.y), place(left, top),
                                                   place(left + g->size.x, top),
                                                   place(left + g->size.x, top - g->size.y)});
        // Corners run bottom left, top left, top right, bottom right; the second glyph has base 4
        // and gives 4 5 6 and 4 6 7.
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        glyphs.push_back(g);
      }
      // Must add up as LineWidth does, or centred and right-aligned lines would drift.
      pen += f->Advance(line[i], size) + (i + 1 < line.size() ? f->Kerning(line[i], line[i + 1], size) : 0);
    }
    baseline -= lineHeight;
  }
  // The atlas may have grown while the glyphs were baked: take the uvs from the final picture.
  const auto picture = atlas.texture();
  const Vector2 texel(1.0f / float(std::max(picture->width, 1)), 1.0f / float(std::max(picture->height, 1)));
  for (const ui::FontAtlas::Glyph* g : glyphs) {
    const Vector2 a = g->atlasPosition * texel, b = (g->atlasPosition + g->size) * texel;
    // Same corner order as the positions; the atlas counts y downwards, so the bottom corners take
    // b.y.
    out.uvs.insert(out.uvs.end(), {{a.x, b.y}, {a.x, a.y}, {b.x, a.y}, {b.x, b.y}});
  }
  out.colors.assign(out.positions.size(), color);
  out.normals.assign(out.positions.size(), -view.forward);
  material()->SetMainTexture(picture);
  out.RecalculateBounds();
}

}  // namespace engine
