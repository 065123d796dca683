#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/platform/SystemBrowser.h"

extern char** environ;

namespace engine {

bool SystemBrowser::Open(const std::string& url) {
  // xdg-open with the address as a plain argument: nothing in it reaches a shell.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
  // Reap the opener when it ends so it doesn't linger as a zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
