#pragma once
#include <optional>
#include <string>

// A PostgreSQL server of its own for tests and benchmarks: initdb and pg_ctl in a
// temporary folder, listening on a free loopback port, removed again on destruction.
// PostgreSQL refuses to run as root, so as root it runs as "nobody".
class ThrowAwayPostgres {
 public:
  // Nothing, with the reason in `why`, when PostgreSQL is not installed or will not start.
  static std::optional<std::string> Start(std::string& why);
  static void StopAll();
  // A libpq connection string to a fresh, empty database on the running server.
  static std::string FreshDatabase();
};
