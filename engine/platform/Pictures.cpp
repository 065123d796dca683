#include "engine/platform/Pictures.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

extern char** environ;

namespace engine {

std::string Pictures::Folder() {
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/Pictures";
}

std::string Pictures::Keep(const std::string& file) {
  const std::string folder = Folder();
  std::string error;
  if (!FileSystem::CreateDirectories(folder, &error)) {
    Log::Error("Pictures: cannot make " + folder + ": " + error);
    return "";
  }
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
  // xdg-open with the path as a plain argument: nothing in it reaches a shell.
  const char* argv[] = {"xdg-open", file.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    Log::Warning("Pictures: no viewer could be started for " + file);
    return false;
  }
  // Reap the viewer's opener when it ends so it doesn't linger as a zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
