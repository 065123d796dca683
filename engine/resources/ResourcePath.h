#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where packaged resources live and how a resource name ("XML/GameTextXML",
// "PortFiles/Bari") maps to a file under that folder.
class ResourcePath {
 public:
  static void SetRoot(const std::string& folder);
  static const std::string& Root();
  // The file for a resource name: the name itself or with one of the known extensions.
  static std::optional<std::string> Find(const std::string& name);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& name, std::string* error = nullptr);
  static std::optional<std::string> ReadText(const std::string& name, std::string* error = nullptr);
};

}  // namespace engine
