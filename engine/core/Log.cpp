/*
 * Collects log lines in one shared state and forwards each to stderr and an optional sink. Write
 * stores the line first and then passes it on, while the query methods read only the lines still
 * kept.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

constexpr size_t kMaxLines = 20000;

struct LogState {
  std::vector<LogLine> lines;
  bool echo = true;
  std::function<void(const LogLine&)> sink;
};

// Created on first use, so static initialisers in other files can log already.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // At 20000 lines the oldest 10000 go in one step, so the cost of shifting the rest falls once
  // per 10000 writes. Contains and Count no longer see dropped lines.
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
  s.lines.push_back({level, std::string(text)});
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", ToString(level), int(text.size()), text.data());
  // The sink gets a reference into the history, which is good only until the next Write or Clear.
  if (s.sink) s.sink(s.lines.back());
}

const std::vector<LogLine>& Log::Lines() { return State().lines; }

// Relies on LogLevel being declared in rising severity; Count, in contrast, matches one level
// exactly.
bool Log::Contains(std::string_view fragment, LogLevel atLeast) {
  for (const LogLine& line : State().lines)
    if (line.level >= atLeast && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

int Log::Count(LogLevel level) {
  int n = 0;
  for (const LogLine& line : State().lines) n += line.level == level;
  return n;
}

void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetSink(std::function<void(const LogLine&)> sink) { State().sink = std::move(sink); }

}  // namespace engine
