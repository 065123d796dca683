#pragma once
#include <functional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Pictures of the game's screen as PNG files (a letterboxed window's bars left out).
class Screenshot {
 public:
  // Saves this frame, as drawn at its end, to `path`; `done` (if given) hears whether
  // the file was written. Headless runs bring up an offscreen context for it.
  static void Capture(const std::string& path, std::function<void(bool written)> done = {});
  // Draws the current state at once and saves it; false, with the reason logged, on failure.
  static bool CaptureNow(const std::string& path);
  // Writes a picture as PNG (the folder is made if missing); false with the reason in error.
  static bool WritePng(const Image& image, const std::string& path, std::string* error);

  // The renderer's side: whether a capture waits, and the frame it was waiting for
  // (null when nothing could be drawn).
  static bool pending();
  static void Deliver(const Image* frame);
};

}  // namespace engine
