#pragma once
#include <functional>
#include <string>

namespace engine {

// What scripted play needs from the layers above the engine core. The UI fills the
// control hooks, the renderer the screenshot hook and the game the screen queries.
struct ScriptHooks {
  // Clicks the active, interactable button of that name; false while there is none.
  static inline std::function<bool(const std::string& name)> tap;
  // Holds the button of that name down (true) or lets it go (false); false when absent.
  static inline std::function<bool(const std::string& name, bool down)> press;
  // Moves the slider of that name to a value, as a drag would; false when absent.
  static inline std::function<bool(const std::string& name, float value)> drag;
  // The names of the current interface and popup ("" when none).
  static inline std::function<std::string()> currentInterface;
  static inline std::function<std::string()> currentPopup;
  // Renders the current frame into a PNG; false (with a logged reason) on failure.
  static inline std::function<bool(const std::string& path)> screenshot;
};

}  // namespace engine
