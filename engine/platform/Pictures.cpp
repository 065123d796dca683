/*
 * Copies a screenshot into the pictures folder under a number of its own and opens pictures in the
 * desktop's viewer. Keep makes the folder first, then looks for a free number, then copies; the
 * source file stays where it was, and an empty result tells the caller that a step failed.
 */
#include "engine/platform/Pictures.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SystemBrowser.h"

namespace engine {

std::string Pictures::Folder() {
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  // Without a usable HOME the folder is ./Pictures, relative to the working directory.
  return std::string(home && *home ? home : ".") + "/Pictures";
}

std::string Pictures::Keep(const std::string& file) {
  const std::string folder = Folder();
  std::string error;
  if (!FileSystem::CreateDirectories(folder, &error)) {
    Log::Error("Pictures: cannot make " + folder + ": " + error);
    return "";
  }
  // Gaps are filled: with 1 and 3 present the copy becomes 2.
  int n = 1;
  while (FileSystem::Exists(folder + "/MareNostrum-" + std::to_string(n) + ".png")) ++n;
  const std::string kept = folder + "/MareNostrum-" + std::to_string(n) + ".png";
  if (!FileSystem::Copy(file, kept, &error)) {
    Log::Error("Pictures: cannot keep " + file + ": " + error);
    return "";
  }
  Log::Info("Screenshot kept as " + kept);
  return kept;
}

bool Pictures::Show(const std::string& file) {
  if (Application::isHeadless()) {
    Log::Info("Show picture " + file);
    return true;
  }
  // The desktop's opener takes a file as well as an address, without a shell.
  if (!SystemBrowser::Open(file)) {
    Log::Warning("Pictures: no viewer could be started for " + file);
    return false;
  }
  return true;
}

}  // namespace engine
