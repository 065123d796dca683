#pragma once
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement with its parameters bound in order, never formatted
// into the text. Every failure throws std::runtime_error with SQLite's message.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(const std::string& value);
  SqliteStatement& Bind(int64_t value);
  // True while there is a row to read.
  bool Step();
  std::string Text(int column) const;
  int64_t Integer(int column) const;

  // Runs statements without parameters (pragmas, the schema, transaction control).
  static void Execute(sqlite3* db, const char* sql);
  // A connection in WAL mode with full sync, waiting up to 5 s for a lock; throws when it cannot open.
  static sqlite3* Open(const std::string& path);

 private:
  [[noreturn]] void Fail() const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  int bound_ = 0;
};
