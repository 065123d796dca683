/*
 * Keeps the process-wide data folder and hands web addresses to the system browser. The folder is
 * held in one static string that stays empty until it is either set explicitly or first asked for,
 * when the environment decides it; a path set beforehand therefore wins.
 */
#include "engine/platform/Application.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SystemBrowser.h"

namespace engine {
namespace {

std::string DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/marenostrum";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/marenostrum";
  return "./marenostrum-data";
}

std::string& DataPath() {
  static std::string path;
  return path;
}

}  // namespace

const std::string& Application::persistentDataPath() {
  std::string& path = DataPath();
  if (path.empty()) {
    path = DefaultDataPath();
    std::string error;
    if (!FileSystem::CreateDirectories(path, &error)) Log::Error(error);
  }
  return path;
}

void Application::SetPersistentDataPath(const std::string& path) {
  DataPath() = path;
  std::string error;
  // A folder that can't be made is only logged; the path stays set.
  if (!FileSystem::CreateDirectories(path, &error)) Log::Error(error);
}

void Application::SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

bool Application::OpenURL(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warning("Refusing to open a non-web address: " + url);
    return false;
  }
  if (headless_) {
    Log::Info("OpenURL " + url);
    return true;
  }
  if (!SystemBrowser::Open(url)) {
    Log::Warning("Couldn't open " + url);
    return false;
  }
  return true;
}

}  // namespace engine
