/*
 * Turns UTF-8 text with inline tags into a flat list of characters that each carry their own
 * style. Parse walks the code points, ApplyTag adds to or removes from the list of open tags, and
 * Style folds that list into the next character. When ApplyTag returns 0, the '<' is output like
 * any other character.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <string>

#include "engine/ui/ColorText.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// The ASCII text of a tag body, or empty when it holds anything else.
std::string Ascii(std::u32string_view body) {
  std::string out;
  for (char32_t c : body) {
    if (c >= 128) return {};
    out += char(c);
  }
  return out;
}

}  // namespace

size_t RichText::ApplyTag(std::u32string_view text, size_t i, std::vector<Open>& open) {
  const size_t close = text.find(U'>', i + 1);
  if (close == std::u32string_view::npos) return 0;
  const std::string body = Ascii(text.substr(i + 1, close - i - 1));
  // Counts both brackets: "<b>" at 0 closes at 2 and is 3 long.
  const size_t length = close - i + 1;
  auto closeLatest = [&open](Kind kind) {
    auto it = std::find_if(open.rbegin(), open.rend(), [kind](const Open& o) { return o.kind == kind; });
    if (it == open.rend()) return false;
    // A reverse iterator's base is one past its element, hence the step. Tags opened later stay
    // open, so "</b>" inside a colour leaves the colour on.
    open.erase(std::next(it).base());
    return true;
  };
  if (body == "b") {
    open.push_back({Kind::Bold, {}});
    return length;
  }
  if (body == "/b") return closeLatest(Kind::Bold) ? length : 0;
  if (body == "/color") return closeLatest(Kind::Color) ? length : 0;
  if (body.rfind("color=", 0) == 0) {
    std::string value = body.substr(6);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (auto color = ColorText::Parse(value)) {
      open.push_back({Kind::Color, *color});
      return length;
    }
  }
  return 0;
}

StyledChar RichText::Style(char32_t code, const std::vector<Open>& open) {
  StyledChar c;
  c.code = code;
  // Goes from oldest to newest, so the innermost colour wins and the outer one returns once the
  // inner is closed.
  for (const Open& o : open) {
    if (o.kind == Kind::Bold) c.bold = true;
    if (o.kind == Kind::Color) {
      c.hasColor = true;
      c.color = o.color;
    }
  }
  return c;
}

std::vector<StyledChar> RichText::Parse(std::string_view utf8, bool tags) {
  const std::u32string text = Utf8::Decode(utf8);
  std::vector<StyledChar> out;
  out.reserve(text.size());
  std::vector<Open> open;
  for (size_t i = 0; i < text.size();) {
    if (tags && text[i] == U'<')
      if (const size_t length = ApplyTag(text, i, open)) {
        i += length;
        continue;
      }
    out.push_back(Style(text[i], open));
    ++i;
  }
  return out;
}

}  // namespace engine::ui
