#pragma once
#include "engine/math/Vector.h"

namespace engine {

// Where the game's picture sits in its window, in pixels counted from the window's
// bottom-left as GL counts. The game stays landscape: a window narrower than 4:3 keeps
// its width and shows the game in a centred 4:3 band with black bars above and below.
struct ScreenArea {
  int windowWidth = 1920, windowHeight = 1080;
  int x = 0, y = 0, width = 1920, height = 1080;

  // The game's area in a window of this size.
  static ScreenArea Fit(int windowWidth, int windowHeight);
  // All of the window is the game's.
  static ScreenArea Whole(int width, int height);

  bool letterboxed() const { return width != windowWidth || height != windowHeight; }
  // A window pixel as the area's own pixel (origin bottom-left), outside it on a bar.
  Vector2 FromWindow(Vector2 windowPixel) const { return windowPixel - Vector2(x, y); }
  bool Contains(Vector2 areaPixel) const;
};

}  // namespace engine
