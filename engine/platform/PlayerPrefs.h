#pragma once
#include <string>

namespace engine {

// A small preference store (int, float and text by key), kept as JSON in the data
// folder and written atomically on Save (and at quit).
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // Forgets what is in memory so the next access reads the file again (tests, a
  // change of data folder).
  static void Reload();
};

}  // namespace engine
