/*
 * Takes a SQL text through prepare, bind, step and read, and finalizes it on destruction. Bind
 * returns the statement itself, so calls chain, and a shared counter gives each value the next
 * placeholder. Columns may be read only after Step has returned true. Two static helpers work
 * without a prepared statement: one runs plain SQL, the other opens a configured connection.
 */
#include "server/SqliteStatement.h"

#include <sqlite3.h>

#include <stdexcept>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
  // The destructor does not run when this throws, but a failed prepare leaves the statement null,
  // with nothing to finalize.
  if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail();
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(const std::string& value) {
  // SQLite numbers parameters from 1, so the counter is raised before use. SQLITE_TRANSIENT makes
  // SQLite copy the text, so the argument may be a temporary.
  if (sqlite3_bind_text(statement_, ++bound_, value.data(), int(value.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail();
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int64_t value) {
  if (sqlite3_bind_int64(statement_, ++bound_, value) != SQLITE_OK) Fail();
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) Fail();
  return false;
}

std::string SqliteStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // A NULL column reads as an empty string. The byte count keeps text with embedded zeros whole.
  return text ? std::string(text, size_t(sqlite3_column_bytes(statement_, column))) : std::string();
}

int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

void SqliteStatement::Fail() const { throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_)); }

void SqliteStatement::Execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("sqlite: " + message);
  }
}

sqlite3* SqliteStatement::Open(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
    // A failed open can still leave a handle to close, and its message must be copied first.
    sqlite3_close(db);
    throw std::runtime_error("sqlite: cannot open " + path + ": " + error);
  }
  try {
    sqlite3_busy_timeout(db, 5000);
    Execute(db, "PRAGMA journal_mode=WAL");
    Execute(db, "PRAGMA synchronous=FULL");
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  return db;
}
