/*
 * Keeps the requested render size, the window's area and the quality level in static state,
 * bringing out-of-range render sizes and levels to the nearest allowed value.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // At least 1 pixel each way: (0, 720) becomes 1x720.
  renderWidth_ = std::max(1, width);
  renderHeight_ = std::max(1, height);
  Log::Info("Screen resolution " + std::to_string(renderWidth_) + "x" + std::to_string(renderHeight_) +
            (fullScreen ? " full screen" : ""));
}

void Screen::SetSize(int windowWidth, int windowHeight) { area_ = ScreenArea::Fit(windowWidth, windowHeight); }

// 5 becomes 3 and -1 becomes 0.
void QualitySettings::SetQualityLevel(int level) { level_ = std::clamp(level, 0, 3); }

}  // namespace engine
