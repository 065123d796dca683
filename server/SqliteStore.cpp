#include "server/SqliteStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS devices (device_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (session_id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL,
  player_id TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_data (player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY (player_id, key));
)";

}  // namespace

// A prepared statement with its parameters bound as text; never a formatted query.
class SqliteStore::Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail();
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement& Bind(const std::string& value) {
    if (sqlite3_bind_text(statement_, ++bound_, value.data(), int(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
      Fail();
    return *this;
  }
  Statement& Bind(int64_t value) {
    if (sqlite3_bind_int64(statement_, ++bound_, value) != SQLITE_OK) Fail();
    return *this;
  }
  // True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail();
    return false;
  }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement_, column))) : std::string();
  }
  int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }

 private:
  [[noreturn]] void Fail() const { throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_)); }

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  int bound_ = 0;
};

SqliteStore::SqliteStore(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("sqlite: cannot open " + path + ": " + error);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    Execute(kSchema);
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("sqlite: " + message);
  }
}

std::string SqliteStore::PlayerForDevice(const std::string& deviceHash, const std::string& newPlayerId) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT OR IGNORE INTO devices (device_hash, player_id) VALUES (?, ?)")
      .Bind(deviceHash)
      .Bind(newPlayerId)
      .Step();
  Statement find(db_, "SELECT player_id FROM devices WHERE device_hash = ?");
  if (!find.Bind(deviceHash).Step()) throw std::runtime_error("sqlite: device row missing");
  return find.Text(0);
}

void SqliteStore::AddSession(const std::string& sessionId, const Session& session) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT INTO sessions (session_id, secret_hash, player_id, expires_at) VALUES (?, ?, ?, ?)")
      .Bind(sessionId)
      .Bind(session.secretHash)
      .Bind(session.playerId)
      .Bind(session.expiresAt)
      .Step();
}

std::optional<CloudStore::Session> SqliteStore::FindSession(const std::string& sessionId) {
  std::lock_guard lock(mutex_);
  Statement find(db_, "SELECT player_id, secret_hash, expires_at FROM sessions WHERE session_id = ?");
  if (!find.Bind(sessionId).Step()) return std::nullopt;
  return Session{find.Text(0), find.Text(1), find.Integer(2)};
}

CloudStore::Entries SqliteStore::GetData(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  Statement rows(db_, "SELECT key, value FROM user_data WHERE player_id = ?");
  rows.Bind(playerId);
  Entries entries;
  while (rows.Step()) entries[rows.Text(0)] = rows.Text(1);
  return entries;
}

void SqliteStore::PutData(const std::string& playerId, const Entries& entries) {
  std::lock_guard lock(mutex_);
  Execute("BEGIN IMMEDIATE");
  try {
    for (const auto& [key, value] : entries)
      Statement(db_,
                "INSERT INTO user_data (player_id, key, value) VALUES (?, ?, ?) "
                "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value")
          .Bind(playerId)
          .Bind(key)
          .Bind(value)
          .Step();
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}
