#pragma once
#include <string>

namespace engine {

// The player's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures): a kept screenshot
// is copied there under the first free number, and shown with the desktop's viewer
// through xdg-open, started without a shell.
class Pictures {
 public:
  static std::string Folder();
  // The copy's path, or "" (logged) when it could not be written.
  static std::string Keep(const std::string& file);
  // False when no viewer could be started; headless runs only log it.
  static bool Show(const std::string& file);
};

}  // namespace engine
