/*
 * Builds a square white texture whose alpha alone draws the fading wedge, and hands it to the
 * object's ui Image in Awake, so the fields must be set before then.
 */
#include "game/radar/RadarSweepArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(RadarSweepArt);

void RadarSweepArt::Fields(engine::FieldVisitor& v) {
  v.Field("trailDegrees", trailDegrees);
  v.Field("peakAlpha", peakAlpha);
  v.Field("size", size);
}

void RadarSweepArt::Awake() {
  if (auto* image = GetComponent<engine::ui::Image>())
    image->SetSprite(engine::Sprite::Whole(Paint(std::clamp(size, 16, 1024), trailDegrees, peakAlpha)));
}

std::shared_ptr<engine::Image> RadarSweepArt::Paint(int size, float trailDegrees, float peakAlpha) {
  auto image = std::make_shared<engine::Image>();
  image->width = image->height = size;
  image->pixels.assign(size_t(size) * size_t(size) * 4, 255);
  const float half = float(size) * 0.5f;
  // At least one degree, because the trail is a divisor below.
  const float trail = std::max(1.0f, trailDegrees);
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) {
      // Pixel centres scaled to -1..1 across the disc; row 0 is the top, so y is flipped.
      const float x = (float(col) + 0.5f - half) / half;
      const float y = (half - float(row) - 0.5f) / half;
      // Degrees counter-clockwise behind the beam at the top.
      const float behind = engine::Mathf::Repeat(-std::atan2(x, y) * 57.29578f, 360.0f);
      // Squared below: with a 75 degree trail, 37.5 degrees behind gives 0.5, then 0.25 of the
      // peak alpha.
      const float glow = behind <= trail ? 1.0f - behind / trail : 0.0f;
      // Fades the last pixel before the disc's edge and blanks the corners.
      const float rim = engine::Mathf::Clamp01((1.0f - std::hypot(x, y)) * half);
      image->pixels[(size_t(row) * size_t(size) + size_t(col)) * 4 + 3] =
          uint8_t(std::lround(255.0f * peakAlpha * glow * glow * rim));
    }
  return image;
}
