/*
 * Fits a 4:3 or wider picture into a window, treating sizes below 1 as 1.
 */
#include "engine/platform/ScreenArea.h"

#include <algorithm>

namespace engine {

ScreenArea ScreenArea::Fit(int windowWidth, int windowHeight) {
  ScreenArea area = Whole(windowWidth, windowHeight);
  // A 900x1600 window gives height 675 and y 462; at 1920x1080, 1440 is clamped to 1080, leaving
  // no bars.
  area.height = std::clamp(area.width * 3 / 4, 1, area.windowHeight);
  area.y = (area.windowHeight - area.height) / 2;
  return area;
}

ScreenArea ScreenArea::Whole(int width, int height) {
  const int w = std::max(1, width), h = std::max(1, height);
  return {.windowWidth = w, .windowHeight = h, .x = 0, .y = 0, .width = w, .height = h};
}

bool ScreenArea::Contains(Vector2 areaPixel) const {
  return areaPixel.x >= 0 && areaPixel.y >= 0 && areaPixel.x <= float(width) && areaPixel.y <= float(height);
}

}  // namespace engine
