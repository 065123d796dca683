/*
 * Reads the arguments as pairs of name and value over the struct's defaults and stops at the first
 * fault. A repeated option keeps its last value.
 */
#include "server/CloudOptions.h"

#include <charconv>

namespace {

// The whole text must be a number: "80x" stops before the end and fails, as do an empty text and a
// leading space. On failure `out` is unchanged.
bool ParseInt(const std::string& text, int low, int high, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

const char* CloudOptions::Usage() {
  return "usage: marenostrum-cloud [--db FILE | --postgres CONNINFO] [--host ADDRESS] [--port N]\n"
         "                         [--threads N] [--cert FILE --key FILE] [--session-hours N]\n";
}

std::optional<CloudOptions> CloudOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  CloudOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Checked before the name is looked up, so an unknown option in last place is reported as
    // lacking a value.
    if (i + 1 >= args.size()) {
      error = "missing value for " + name;
      return std::nullopt;
    }
    // Whatever follows is the value, even if it looks like an option.
    const std::string& value = args[++i];
    bool ok = true;
    if (name == "--db") options.sqlitePath = value;
    else if (name == "--postgres") options.postgres = value;
    else if (name == "--host") options.host = value;
    else if (name == "--port") ok = ParseInt(value, 0, 65535, options.port);
    else if (name == "--threads") ok = ParseInt(value, 1, 1024, options.threads);
    else if (name == "--cert") options.certFile = value;
    else if (name == "--key") options.keyFile = value;
    else if (name == "--session-hours") ok = ParseInt(value, 1, 24 * 365, options.sessionHours);
    else {
      error = "unknown option " + name;
      return std::nullopt;
    }
    if (!ok) {
      error = "bad value for " + name + ": " + value;
      return std::nullopt;
    }
  }
  // Checked after the loop because the two may come in either order.
  if (options.certFile.empty() != options.keyFile.empty()) {
    error = "--cert and --key go together";
    return std::nullopt;
  }
  return options;
}
