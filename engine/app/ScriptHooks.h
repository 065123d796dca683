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
  // Steers for one frame toward a target ("job", "destination", "berth"); true once it is
  // there. `error` says why it cannot steer at all (no voyage, no such target).
  static inline std::function<bool(const std::string& target, std::string& error)> pilot;
  // Renders the current frame into a PNG; false (with a logged reason) on failure.
  static inline std::function<bool(const std::string& path)> screenshot;
};

}  // namespace engine
