#pragma once

namespace engine {

// The display the game draws on. Headless runs report the size they were given.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // The render resolution the game asked for (the window keeps its own size).
  static int renderWidth() { return renderWidth_; }
  static int renderHeight() { return renderHeight_; }
  static void SetResolution(int width, int height, bool fullScreen);
  // The window runner reports size changes here.
  static void SetSize(int width, int height);

 private:
  static inline int width_ = 1920, height_ = 1080;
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
