#pragma once
#include <optional>
#include <string>
#include <vector>

// The command line of marenostrum-cloud. Parse returns nothing, with the reason in
// `error`, for an unknown option, a missing value or a number out of range.
struct CloudOptions {
  std::string host = "127.0.0.1";
  int port = 8750;
  std::string sqlitePath = "marenostrum-cloud.db";
  std::string postgres;  // a libpq connection string; empty = SQLite
  int threads = 64;  // a call waiting on a commit holds one
  std::string certFile, keyFile;  // both set = HTTPS
  int sessionHours = 24 * 30;

  static std::optional<CloudOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
