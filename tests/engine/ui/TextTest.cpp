#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

using engine::DrawList2D;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Text;
using engine::ui::TextAnchor;

namespace {

// The bounds of every textured vertex of the draw list (screen pixels, y down).
struct Bounds {
  Vector2 min{1e9f}, max{-1e9f};
  int quads = 0;
};

Bounds GlyphBounds(const DrawList2D& list) {
  Bounds b;
  for (const auto& command : list.commands) {
    if (!command.texture) continue;
    for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
      b.min = glm::min(b.min, list.vertices[list.indices[i]].position);
      b.max = glm::max(b.max, list.vertices[list.indices[i]].position);
    }
    b.quads += int(command.indexCount / 6);
  }
  return b;
}

class TextTest : public UIFixture {
 protected:
  // A 400x300 text box centred on the screen: x 760..1160, y (down) 390..690.
  Text* MakeText(const std::string& s, int size = 32) {
    Text* t = Element(MakeCanvas(), "label", {400, 300})->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    return t;
  }
  static engine::ui::Rect Box() { return {{-200, -150}, {200, 150}}; }
};

TEST_F(TextTest, WrappedLinesStayInsideTheWidthAndGlyphsInsideTheRectangle) {
  Text* text = MakeText("The harbour master waves the tanker into the third berth past the lighthouse");
  const auto& layout = text->LayoutFor(Box());
  EXPECT_GE(layout.lineCount, 3);
  EXPECT_LE(layout.size.x, 400.0f);
  const Bounds b = GlyphBounds(Draw());
  EXPECT_GT(b.quads, 50);
  // A glyph's coverage may bleed a pixel past its pen (antialiasing), no more.
  EXPECT_GE(b.min.x, 759.0f);
  EXPECT_LE(b.max.x, 1161.0f);
  EXPECT_GE(b.min.y, 389.0f);
  EXPECT_LE(b.max.y, 691.0f);
}

// Where a saved picture went: a path longer than the box breaks after its slashes (or a
// dash or underscore), never in the middle of a folder's name.
TEST_F(TextTest, ALongPathBreaksAfterItsSlashes) {
  const std::string path = "Saved to /root/.local/share/marenostrum/Pictures/Barcelona_2026-12-25_06-59-12.png";
  Text* text = MakeText(path, 28);
  const auto& layout = text->LayoutFor(Box());
  std::vector<std::string> lines;
  float lineY = 1e9f;
  for (const auto& glyph : layout.glyphs) {
    if (glyph.pen.y != lineY) lines.emplace_back(), lineY = glyph.pen.y;
    lines.back() += char(glyph.style.code);
  }
  ASSERT_GE(lines.size(), 3u);
  EXPECT_LE(layout.size.x, 400.0f);
  size_t at = 0;  // each line ends where the text has a space or just after a slash, dash or underscore
  for (size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(path.compare(at, lines[i].size(), lines[i]), 0) << lines[i];
    at += lines[i].size();
    if (i + 1 == lines.size()) break;
    if (path[at] == ' ')
      ++at;
    else
      EXPECT_NE(std::string("/-_").find(lines[i].back()), std::string::npos) << "broke mid-name: " << lines[i];
  }
  EXPECT_EQ(at, path.size());
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
  struct Case {
    TextAnchor anchor;
    float left, top;  // expected block edges, canvas units from the box's top-left
  };
  Text* text = MakeText("Port", 40);
  const float width = text->PreferredSize().x, height = text->PreferredSize().y;
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},
      {TextAnchor::MiddleCenter, (400 - width) / 2, (300 - height) / 2},
      {TextAnchor::LowerRight, 400 - width, 300 - height},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.anchor));
    text->SetAlignment(c.anchor);
    const auto& layout = text->LayoutFor(Box());
    EXPECT_NEAR(layout.glyphs.front().pen.x, c.left, 0.5f);
    EXPECT_NEAR(-layout.glyphs.front().pen.y - 40 * 0.93f, c.top, 4.0f);  // the pen sits an ascent below the top
  }
}

TEST_F(TextTest, LongWordsBreakAndLineBreaksAlwaysBreak) {
  Text* text = MakeText("Supercalifragilisticexpialidocious\nend", 48);
  const auto& layout = text->LayoutFor(Box());
  EXPECT_GE(layout.lineCount, 3);
  EXPECT_LE(layout.size.x, 400.0f);
  text->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  EXPECT_EQ(text->LayoutFor(Box()).lineCount, 2);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  Text* text = MakeText("Distance to the destination port");
  text->SetBestFit(true, 10, 200);
  const float size = text->FittedSize(Box());
  EXPECT_GT(size, 32.0f);
  EXPECT_LT(size, 200.0f);
  const auto& layout = text->LayoutFor(Box());
  EXPECT_LE(layout.size.y, 300.0f);
  text->SetFontSize(int(size) + 1);
  text->SetBestFit(false, 10, 200);
  EXPECT_GT(text->LayoutFor(Box()).size.y, 300.0f);  // one size up no longer fits
}

TEST_F(TextTest, RichTextColoursGlyphsAndTagsDrawNothing) {
  MakeText("a<color=#FF0000>b</color>");
  const DrawList2D list = Draw();
  ASSERT_EQ(GlyphBounds(list).quads, 2);
  EXPECT_FLOAT_EQ(list.vertices[0].color.g, 1);  // "a" in the text's white
  EXPECT_FLOAT_EQ(list.vertices[4].color.g, 0);  // "b" red
  EXPECT_FLOAT_EQ(list.vertices[4].color.r, 1);
}

TEST_F(TextTest, GlyphsAreBakedAtTheirScreenSize) {
  engine::Screen::SetSize(3840, 2160);  // twice the reference: 32 units are 64 pixels
  MakeText("H");
  const DrawList2D list = Draw();
  const Bounds b = GlyphBounds(list);
  const float heightOnScreen = b.max.y - b.min.y;
  const auto& glyphAtlas = *list.commands.front().texture;
  const float uvHeight = (list.vertices[2].uv.y - list.vertices[0].uv.y) * float(glyphAtlas.height);
  EXPECT_NEAR(heightOnScreen, uvHeight, 0.5f);  // one texel per pixel
  EXPECT_GT(heightOnScreen, 40.0f);
}

TEST_F(TextTest, AnUnknownFontIsReportedOnceAndDrawsNothing) {
  Text* text = MakeText("Ahoy");
  text->SetFont("Gothic");
  EXPECT_EQ(GlyphBounds(Draw()).quads, 0);
  Draw();
  int reports = 0;
  for (const auto& line : engine::Log::Lines()) reports += line.text.find("Text 'label'") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(engine::Log::Contains("font 'Gothic'", engine::LogLevel::Error));
}

}  // namespace

namespace {

TEST(FontTest, DamagedFontFilesAreRefused) {
  auto bytes = engine::FileSystem::ReadAll("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  ASSERT_TRUE(bytes);
  std::string error;
  EXPECT_NE(engine::ui::Font::FromBytes(*bytes, &error), nullptr);
  bytes->resize(bytes->size() / 2);  // cut short: its tables run past the end
  EXPECT_EQ(engine::ui::Font::FromBytes(*bytes, &error), nullptr);
  EXPECT_EQ(error, "not a TrueType font");
  EXPECT_EQ(engine::ui::Font::FromBytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, &error), nullptr);
}

}  // namespace
