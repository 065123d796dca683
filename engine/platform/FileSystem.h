#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whole-file helpers. Every write is atomic: the bytes go to a temporary file in the
// same folder, are flushed to disk, then renamed over the target, so a crash never
// leaves a half-written file behind.
class FileSystem {
 public:
  using Bytes = std::vector<uint8_t>;

  static bool Exists(const std::string& path);
  static std::optional<Bytes> ReadAll(const std::string& path, std::string* error = nullptr);
  static std::optional<std::string> ReadText(const std::string& path, std::string* error = nullptr);
  static bool WriteAtomic(const std::string& path, const Bytes& bytes, std::string* error = nullptr);
  static bool WriteAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
  // Copies without touching the source; the copy itself is written atomically.
  static bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool Remove(const std::string& path);
  static bool CreateDirectories(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
