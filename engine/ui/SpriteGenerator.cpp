/*
 * Draws interface pictures pixel by pixel from a text key. Generate splits the key into a name and
 * parameters and calls the maker for that name; the maker reads its parameters through Number and
 * ColorParam, which add to the shared problems list and carry on with a usable value. Shapes are
 * distance functions that Coverage samples and stores as alpha, while Gradient fills its pixels
 * itself.
 */
#include "engine/ui/SpriteGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/FloatText.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ColorText.h"

namespace engine::ui {
namespace {

using Problems = std::vector<std::string>;

// A number parameter within [lo, hi]; absent or bad values give the fallback.
float Number(const std::map<std::string, std::string>& p, const char* name, float fallback, float lo, float hi,
             Problems& problems) {
  auto it = p.find(name);
  if (it == p.end()) return fallback;
  const std::optional<float> parsed = ParseFloat(it->second);
  // NaN and infinity are rejected here because clamping can't mend a NaN, and makers turn such
  // numbers into picture sizes. A finite value out of range is reported too but clamped, not
  // replaced: radius=300 with a limit of 256 gives 256.
  if (!parsed || !std::isfinite(*parsed)) {
    problems.push_back(std::string("'") + name + "' is not a number: " + it->second);
    return fallback;
  }
  const float value = *parsed;
  if (value < lo || value > hi) problems.push_back(std::string("'") + name + "' is outside " +
                                                   std::to_string(int(lo)) + ".." + std::to_string(int(hi)));
  return std::clamp(value, lo, hi);
}

Color ColorParam(const std::map<std::string, std::string>& p, const char* name, Color fallback,
                 Problems& problems) {
  auto it = p.find(name);
  if (it == p.end()) return fallback;
  if (auto c = ColorText::Parse(it->second)) return *c;
  problems.push_back(std::string("'") + name + "' is not a colour (#RRGGBB or #RRGGBBAA): " + it->second);
  return fallback;
}

uint8_t Byte(float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// A white picture whose alpha is coverage(x, y) at each pixel centre, with y up and
// the origin at the picture's centre.
std::shared_ptr<Picture> Coverage(int size, const std::function<float(float x, float y)>& coverage) {
  auto image = std::make_shared<Picture>();
  image->width = image->height = size;
  image->pixels.resize(size_t(size) * size_t(size) * 4);
  const float half = float(size) * 0.5f;
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) {
      uint8_t* px = &image->pixels[(size_t(row) * size_t(size) + size_t(col)) * 4];
      px[0] = px[1] = px[2] = 255;
      // Row 0 is the top. In a 4 pixel wide picture the first pixel samples (-1.5, 1.5) and the
      // last (1.5, -1.5).
      px[3] = Byte(coverage(float(col) + 0.5f - half, half - float(row) - 0.5f));
    }
  return image;
}

// Signed distance from a rounded box centred on the origin (negative inside).
float RoundedBoxDistance(float x, float y, float halfSize, float radius) {
  // q is measured from the centre of the corner's arc. With halfSize 25 and radius 24, the point
  // (25, 0) gives q = (24, -1) and distance 0, on the edge; the origin gives -25.
  const float qx = std::abs(x) - (halfSize - radius), qy = std::abs(y) - (halfSize - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Smooths an edge over one pixel: half covered at distance 0, full from -0.5 inward, empty from
// 0.5 outward.
float Fill(float distance) { return Mathf::Clamp01(0.5f - distance); }

// A filled shape, or only its outline `stroke` pixels wide.
float ShapeCoverage(float distance, float stroke) {
  // An outline is the shape minus itself shrunk by the stroke, so the band lies inside the outer
  // edge. With a stroke of 2, distance -1 gives 1 - 0 and distance -3 gives 1 - 1.
  return stroke > 0 ? Fill(distance) - Fill(distance + stroke) : Fill(distance);
}

// Every side keeps its curve; the two middle pixel rows and columns stretch.
Vector4 EvenBorder(int size) {
  // The makers pass even sizes, so exactly two pixels remain between the borders: size 52 gives 25
  // + 2 + 25.
  const float b = float(size / 2 - 1);
  return {b, b, b, b};
}

SpriteGenerator::Result RoundedShape(float cornerRadius, float halfSize, int size, float stroke) {
  auto image = Coverage(size, [=](float x, float y) {
    return ShapeCoverage(RoundedBoxDistance(x, y, halfSize, cornerRadius), stroke);
  });
  return {image, EvenBorder(size)};
}

}  // namespace

SpriteGenerator::Params SpriteGenerator::ParseParams(const std::string& query, Problems& problems) {
  Params params;
  size_t start = 0;
  while (start < query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    const size_t eq = pair.find('=');
    // Splits at the first '=', so a value may hold more of them, and a repeated name keeps its
    // last value. In "radius=24&border" the second pair is reported and skipped.
    if (eq == std::string::npos || eq == 0)
      problems.push_back("parameter '" + pair + "' needs the form name=value");
    else
      params[pair.substr(0, eq)] = pair.substr(eq + 1);
    start = end + 1;
  }
  return params;
}

std::optional<SpriteGenerator::Result> SpriteGenerator::Generate(const std::string& key, Problems& problems) {
  if (!IsGeneratorKey(key)) return std::nullopt;
  const size_t question = key.find('?');
  const std::string name = key.substr(4, question == std::string::npos ? std::string::npos : question - 4);
  // Parsed before the name is looked up, so malformed pairs are reported even when no generator
  // matches.
  const Params params = ParseParams(question == std::string::npos ? "" : key.substr(question + 1), problems);
  using Maker = Result (*)(const Params&, Problems&);
  static const std::map<std::string, Maker> makers = {
      {"rounded", &Rounded}, {"circle", &Circle}, {"gradient", &Gradient}, {"shadow", &Shadow},
      {"spinner", &Spinner}};
  auto it = makers.find(name);
  if (it == makers.end()) return std::nullopt;
  return it->second(params, problems);
}

SpriteGenerator::Result SpriteGenerator::Rounded(const Params& p, Problems& problems) {
  const float radius = std::round(Number(p, "radius", 24, 0, 256, problems));
  const float stroke = Number(p, "border", 0, 0, 256, problems);
  // The box reaches radius + 1 from the centre and the picture radius + 2, which leaves one clear
  // pixel all round. Radius 24 gives 52 pixels.
  const int size = int(radius) * 2 + 4;
  return RoundedShape(radius, radius + 1, size, stroke);
}

SpriteGenerator::Result SpriteGenerator::Circle(const Params& p, Problems& problems) {
  const float radius = std::round(Number(p, "radius", 64, 1, 256, problems));
  const float stroke = Number(p, "border", 0, 0, 256, problems);
  const int size = int(radius) * 2 + 2;
  // With halfSize equal to radius the box has no straight part, and its distance is that of a
  // circle.
  return RoundedShape(radius, radius, size, stroke);
}

SpriteGenerator::Result SpriteGenerator::Gradient(const Params& p, Problems& problems) {
  const Color from = ColorParam(p, "from", Color::White(), problems);
  const Color to = ColorParam(p, "to", Color(1, 1, 1, 0), problems);
  const int length = int(Number(p, "size", 256, 2, 1024, problems));
  const auto dir = p.count("dir") ? p.at("dir") : std::string("vertical");
  if (dir != "vertical" && dir != "horizontal") problems.push_back("'dir' must be vertical or horizontal: " + dir);
  const bool horizontal = dir == "horizontal";
  auto image = std::make_shared<Picture>();
  image->width = horizontal ? length : 4;
  image->height = horizontal ? 4 : length;
  image->pixels.resize(size_t(image->width) * size_t(image->height) * 4);
  for (int row = 0; row < image->height; ++row)
    for (int col = 0; col < image->width; ++col) {
      // Sampled at pixel centres, so the ends come close to the two colours without reaching them:
      // for length 256, t runs from about 0.002 to 0.998.
      const float t = (float(horizontal ? col : row) + 0.5f) / float(length);
      uint8_t* px = &image->pixels[(size_t(row) * size_t(image->width) + size_t(col)) * 4];
      px[0] = Byte(Mathf::Lerp(from.r, to.r, t));
      px[1] = Byte(Mathf::Lerp(from.g, to.g, t));
      px[2] = Byte(Mathf::Lerp(from.b, to.b, t));
      px[3] = Byte(Mathf::Lerp(from.a, to.a, t));
    }
  return {image, {0, 0, 0, 0}};
}

SpriteGenerator::Result SpriteGenerator::Shadow(const Params& p, Problems& problems) {
  const float radius = std::round(Number(p, "radius", 24, 0, 256, problems));
  const float blur = std::round(Number(p, "blur", 16, 1, 128, problems));
  const int size = int(radius + blur) * 2 + 4;
  const float halfSize = radius + 1;
  auto image = Coverage(size, [=](float x, float y) {
    const float d = RoundedBoxDistance(x, y, halfSize, radius);
    // t leaves 0 a quarter of the blur inside the edge and reaches 1 three quarters outside it.
    // With blur 16 that is -4 to 12, and the edge itself has t = 0.25 and alpha about 0.49.
    const float t = Mathf::Clamp01((d + blur * 0.25f) / blur);
    return (1 - t) * (1 - t) * (1 - t * 0.5f);  // soft falloff, fading out at the picture's edge
  });
  return {image, EvenBorder(size)};
}

SpriteGenerator::Result SpriteGenerator::Spinner(const Params& p, Problems& problems) {
  const float radius = std::round(Number(p, "radius", 48, 4, 256, problems));
  const float thickness = Number(p, "thickness", 10, 1, radius, problems);
  const float sweep = Number(p, "sweep", 270, 10, 360, problems);
  const int size = int(radius) * 2 + 2;
  const float mid = radius - thickness * 0.5f;
  const float headRadians = sweep * 3.14159265f / 180.0f;
  // Sine goes to x and cosine to y because angles run clockwise from the top: sweep 270 puts the
  // head at the left, (-mid, 0).
  const Vector2 head{std::sin(headRadians) * mid, std::cos(headRadians) * mid};
  auto image = Coverage(size, [=](float x, float y) {
    const float ring = Mathf::Clamp01(thickness * 0.5f + 0.5f - std::abs(std::hypot(x, y) - mid));
    // Degrees clockwise from the top: the tail starts there and the arc brightens to its head.
    const float angle = Mathf::Repeat(std::atan2(x, y) * 180.0f / 3.14159265f, 360.0f);
    // Halfway along a 270 degree sweep, at 135, the ring's alpha is 0.5; beyond the sweep only the
    // round cap at the head can show.
    const float along = angle <= sweep ? angle / sweep : 0.0f;
    const float cap = Fill(std::hypot(x - head.x, y - head.y) - thickness * 0.5f);
    return std::max(ring * along, cap);
  });
  return {image, {0, 0, 0, 0}};
}

}  // namespace engine::ui
