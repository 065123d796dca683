#pragma once
#include "engine/platform/ScreenArea.h"

namespace engine {

// The display the game draws on. Headless runs report the size they were given. The
// game's screen is its area of the window: all of it, unless the window is narrower
// than 4:3 (see ScreenArea).
class Screen {
 public:
  static int width() { return area_.width; }
  static int height() { return area_.height; }
  static const ScreenArea& area() { return area_; }
  // The render resolution the game asked for (the window keeps its own size).
  static int renderWidth() { return renderWidth_; }
  static int renderHeight() { return renderHeight_; }
  static void SetResolution(int width, int height, bool fullScreen);
  // The window runner reports the window's size in pixels here.
  static void SetSize(int windowWidth, int windowHeight);

 private:
  static inline ScreenArea area_;
  static inline int renderWidth_ = 1920, renderHeight_ = 1080;
};

// The engine's quality levels 0..3 (what each switches on is the renderer's business).
class QualitySettings {
 public:
  static int GetQualityLevel() { return level_; }
  static void SetQualityLevel(int level);

 private:
  static inline int level_ = 1;
};

}  // namespace engine
