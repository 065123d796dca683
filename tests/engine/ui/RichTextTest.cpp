/*
 * Checks the rich text parser and the UTF-8 helpers on plain strings, without a canvas or a font.
 * Describe turns parsed characters back into a short string with style marks, so a table of inputs
 * and expected strings covers nesting, unclosed tags and malformed ones.
 */
#include <gmock/gmock.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

using engine::ui::RichText;
using engine::ui::StyledChar;
using engine::ui::Utf8;

namespace {

// The visible characters, with "*" after bold ones and "r"/"g" after red/green ones.
std::string Describe(const std::vector<StyledChar>& text) {
  std::string out;
  for (const StyledChar& c : text) {
    Utf8::Append(out, c.code);
    if (c.bold) out += '*';
    // Only the red channel is looked at, so the test inputs must keep to pure red and pure green
    // for the letters to be right.
    if (c.hasColor) out += c.color.r > 0.5f ? 'r' : 'g';
  }
  return out;
}

TEST(RichTextTest, TagsStyleTheirSpanAndAnythingElseShowsAsWritten) {
  struct Case {
    const char* input;
    const char* shown;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a<b>b</b>c", "ab*c"},
      {"<color=#FF0000>x</color>y", "xry"},
      {"<color=#00FF0080>x</color>", "xg"},
      {"<color=\"#FF0000\">x</color>", "xr"},
      {"<b><color=#FF0000>x</color>y</b>", "x*ry*"},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", "arbgcr"},
      {"<b>open", "o*p*e*n*"},                     // left open: runs to the end
      {"<b>x</color>", "x*<*/*c*o*l*o*r*>*"},      // closes nothing: shown
      {"</b>x", "</b>x"},
      {"<color=red>x</color>", "<color=red>x</color>"},  // only #RRGGBB colours
      {"<color=#GG0000>x", "<color=#GG0000>x"},
      {"<i>x</i>", "<i>x</i>"},
      {"a < b > c", "a < b > c"},
      {"<<b>x", "<x*"},
      {"unclosed <b", "unclosed <b"},
      {"<b><color=#FF0000>x</b>y</color>", "x*ryr"},  // crossed: each closing tag ends its own kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Describe(RichText::Parse(c.input)), c.shown);
  }
}

TEST(RichTextTest, TagsOffShowsEverythingAndBadUtf8NeverFails) {
  EXPECT_EQ(Describe(RichText::Parse("<b>x</b>", false)), "<b>x</b>");
  // The literal is split before the b because a hex escape takes in every hex digit that follows,
  // and b is one. The lone lead byte, the 0xFF and the cut-off pair each decode to one U+FFFD.
  const std::string broken = std::string("a\xC3") + "\xFF" + "\xE2\x82" + "b\xF0\x9F\x98\x80";
  const std::u32string codes = Utf8::Decode(broken);
  EXPECT_EQ(codes, (std::u32string{U'a', 0xFFFD, 0xFFFD, 0xFFFD, U'b', 0x1F600}));
  EXPECT_EQ(RichText::Parse(broken).size(), codes.size());
}

TEST(Utf8Test, PopBackAndTruncateCutOnCharacterBoundaries) {
  std::string s = "aé€\xF0\x9F\x98\x80";
  Utf8::PopBack(s);
  EXPECT_EQ(s, "aé€");
  // A continuation byte with no lead byte is removed by itself, and the a before it stays.
  std::string stray = "a\xA9";
  Utf8::PopBack(stray);
  EXPECT_EQ(stray, "a");
  EXPECT_EQ(Utf8::Truncate("aé€x", 3), "aé€");
  EXPECT_EQ(Utf8::Length("aé€\xF0\x9F\x98\x80"), 4u);
}

}  // namespace
