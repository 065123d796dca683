#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine log. Lines go to stderr (unless muted) and into a bounded in-memory
// history that tests read back.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  static const std::vector<LogLine>& Lines();
  static bool Contains(std::string_view fragment, LogLevel atLeast = LogLevel::Info);
  static int Count(LogLevel level);
  static void Clear();

  static void SetEcho(bool echo);
  // Extra sink, e.g. a log file in the data folder. Pass nullptr to remove.
  static void SetSink(std::function<void(const LogLine&)> sink);
};

const char* ToString(LogLevel level);

}  // namespace engine
