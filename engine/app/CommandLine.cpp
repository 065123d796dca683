/*
 * Turns the program's arguments into a CommandLine value, or into nothing plus a message. Parse
 * walks the arguments once: each option's branch stores its value and leaves a verdict in ok,
 * which a single check after the chain turns into a failure. The small parsers above it accept a
 * text only when the whole of it is a number or a size. A successful result is returned by value
 * and also copied into static storage for CommandLine::started.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "engine/core/FloatText.h"

namespace engine {
namespace {

// Comparing end with the end of the text refuses trailing characters: "12" passes, while "12x" and
// an empty text fail. A number too large for T fails through ec.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseNumber(std::string_view text, float& out) {
  const std::optional<float> value = ParseFloat(text);
  if (value) out = *value;
  return value.has_value();
}

// Splits at the first x: "1280x720" gives w 1280 and h 720, while "1280x" fails on its empty
// second half.
bool ParseSize(std::string_view text, int& w, int& h) {
  const size_t x = text.find('x');
  return x != std::string_view::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) &&
         w > 0 && h > 0;
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: marenostrum [--headless] [--frames N] [--data-dir DIR] [--assets DIR] [--script FILE]\n"
         "                   [--screenshot PNG] [--at-frame N] [--windowed WxH] [--size WxH] [--seed N]\n"
         "                   [--scene NAME] [--view-port NAME] [--hour H] [--weather clear|light|medium|heavy]\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i onto the option's value, so the loop's own ++i then steps past it.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    bool ok = true;
    if (arg == "--help" || arg == "-h") {
      error->clear();
      return std::nullopt;
    } else if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--frames") {
      ok = value(v) && ParseNumber(v, cl.frames) && cl.frames >= 0;
    } else if (arg == "--data-dir") {
      ok = value(v) && !v.empty();
      cl.dataDir = v;
    } else if (arg == "--assets") {
      ok = value(v) && !v.empty();
      cl.assetsDir = v;
    } else if (arg == "--script") {
      ok = value(v) && !v.empty();
      cl.script = v;
    } else if (arg == "--screenshot") {
      ok = value(v) && !v.empty();
      cl.screenshot = v;
    } else if (arg == "--at-frame") {
      ok = value(v) && ParseNumber(v, cl.screenshotFrame) && cl.screenshotFrame >= 0;
    } else if (arg == "--windowed") {
      cl.windowed = true;
      // The size is optional here: the next argument is taken only if it has an x and no leading
      // dash. Otherwise it is left for the next turn of the loop, and width and height stay as
      // they are.
      if (i + 1 < argc && std::strchr(argv[i + 1], 'x') && argv[i + 1][0] != '-') {
        value(v);
        ok = ParseSize(v, cl.width, cl.height);
      }
    } else if (arg == "--size") {
      ok = value(v) && ParseSize(v, cl.width, cl.height);
    } else if (arg == "--scene") {
      ok = value(v) && !v.empty();
      cl.scene = v;
    } else if (arg == "--view-port") {
      ok = value(v) && !v.empty();
      cl.viewPort = v;
    } else if (arg == "--hour") {
      ok = value(v) && ParseNumber(v, cl.hour) && cl.hour >= 0 && cl.hour <= 24;
    } else if (arg == "--weather") {
      ok = value(v) && (v == "clear" || v == "light" || v == "medium" || v == "heavy");
      cl.weather = v;
    } else if (arg == "--seed") {
      ok = value(v) && ParseNumber(v, cl.seed);
    } else {
      *error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
    if (!ok) {
      *error = "bad or missing value for " + std::string(arg);
      return std::nullopt;
    }
  }
  // Only a fully accepted line gets this far, so a failed Parse leaves started as it was.
  static CommandLine kept;
  kept = cl;
  started = &kept;
  return cl;
}

}  // namespace engine
