/*
 * Maps resource names to files under one process-wide root folder and reads them. ReadText goes
 * through ReadBytes and that through Find, so every read passes the same name check and extension
 * search, and a changed root applies from the next lookup on.
 */
#include "engine/resources/ResourcePath.h"

#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::string& RootFolder() {
  static std::string root = MN_DEFAULT_ASSETS_DIR;
  return root;
}

// A name never leaves the resource folder.
bool IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  size_t start = 0;
  // Checks each part between slashes: "a/../b" is refused, while "a..b" passes because only a
  // whole part equal to ".." counts. The <= lets the empty part after a trailing slash be visited
  // before the loop ends.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

void ResourcePath::SetRoot(const std::string& folder) { RootFolder() = folder; }
const std::string& ResourcePath::Root() { return RootFolder(); }

std::optional<std::string> ResourcePath::Find(const std::string& name) {
  if (!IsSafeName(name)) return std::nullopt;
  // The order decides which file wins: the bare name first, then .json, so "X" finds X.json even
  // when X.png exists too.
  static const char* kExtensions[] = {"", ".json", ".xml", ".txt", ".bytes", ".png", ".ogg", ".wav"};
  for (const char* ext : kExtensions) {
    std::string path = Root() + "/" + name + ext;
    if (FileSystem::Exists(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ResourcePath::ReadBytes(const std::string& name, std::string* error) {
  auto path = Find(name);
  if (!path) {
    if (error) *error = "resource not found: " + name;
    return std::nullopt;
  }
  return FileSystem::ReadAll(*path, error);
}

std::optional<std::string> ResourcePath::ReadText(const std::string& name, std::string* error) {
  auto bytes = ReadBytes(name, error);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
