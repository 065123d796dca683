/*
 * Keeps devices, sessions and player data in three tables of one SQLite file. Each change is
 * handed to the writer as a function that runs on the writer's connection and yields a string,
 * empty when there is nothing to answer. Reads borrow a pooled connection and run on the caller's
 * thread. A change returns only after its commit, so a read begun afterwards sees it.
 */
#include "server/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "server/SqliteStatement.h"

namespace {

const char* const kSqliteSchema = R"(
CREATE TABLE IF NOT EXISTS devices (device_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (session_id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL,
  player_id TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_data (player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY (player_id, key));
)";

}  // namespace

SqliteStore::SqliteStore(const std::string& path, int readers)
    : writer_(path), readers_([](sqlite3* db) { sqlite3_close(db); }) {
  // The tables must exist before a reader prepares a query; on a file that already has them this
  // changes nothing.
  writer_.Run([](sqlite3* db) {
    SqliteStatement::Execute(db, kSqliteSchema);
    return std::string();
  });
  // A count of 0 or less still opens one connection, so reads have something to borrow.
  for (int i = 0; i < std::max(1, readers); ++i) readers_.Add(SqliteStatement::Open(path));
}

namespace {

void InsertSession(sqlite3* db, const std::string& sessionId, const CloudStore::Session& session) {
  // A session id already stored breaks the primary key and throws, which undoes the whole write
  // around it.
  SqliteStatement(db, "INSERT INTO sessions (session_id, secret_hash, player_id, expires_at) VALUES (?, ?, ?, ?)")
      .Bind(sessionId)
      .Bind(session.secretHash)
      .Bind(session.playerId)
      .Bind(session.expiresAt)
      .Step();
}

}  // namespace

std::string SqliteStore::SignIn(const std::string& deviceHash, const std::string& newPlayerId,
                                const std::string& sessionId, Session session) {
  return writer_.Run([&](sqlite3* db) {
    // A known device keeps its player: if the hash is stored with p1 and the call offers p2, the
    // insert is ignored and the select below returns p1.
    SqliteStatement(db, "INSERT OR IGNORE INTO devices (device_hash, player_id) VALUES (?, ?)")
        .Bind(deviceHash)
        .Bind(newPlayerId)
        .Step();
    SqliteStatement find(db, "SELECT player_id FROM devices WHERE device_hash = ?");
    if (!find.Bind(deviceHash).Step()) throw std::runtime_error("sqlite: device row missing");
    session.playerId = find.Text(0);
    InsertSession(db, sessionId, session);
    return session.playerId;
  });
}

void SqliteStore::AddSession(const std::string& sessionId, const Session& session) {
  writer_.Run([&](sqlite3* db) {
    InsertSession(db, sessionId, session);
    return std::string();
  });
}

std::optional<CloudStore::Session> SqliteStore::FindSession(const std::string& sessionId) {
  // Declared before the statement, so the statement is finalized while the connection is still
  // leased, even when rows are left unread.
  ConnectionPool<sqlite3>::Lease db(readers_);
  SqliteStatement find(db.get(), "SELECT player_id, secret_hash, expires_at FROM sessions WHERE session_id = ?");
  // Expiry is not tested here: a session past its time is returned with its expires_at.
  if (!find.Bind(sessionId).Step()) return std::nullopt;
  return Session{find.Text(0), find.Text(1), find.Integer(2)};
}

CloudStore::Entries SqliteStore::GetData(const std::string& playerId) {
  ConnectionPool<sqlite3>::Lease db(readers_);
  SqliteStatement rows(db.get(), "SELECT key, value FROM user_data WHERE player_id = ?");
  rows.Bind(playerId);
  Entries entries;
  while (rows.Step()) entries[rows.Text(0)] = rows.Text(1);
  return entries;
}

void SqliteStore::PutData(const std::string& playerId, const Entries& entries) {
  writer_.Run([&](sqlite3* db) {
    // The entries form one write, so a failure keeps none of them. Stored keys are overwritten,
    // and keys not named here stay as they are.
    for (const auto& [key, value] : entries)
      SqliteStatement(db,
                      "INSERT INTO user_data (player_id, key, value) VALUES (?, ?, ?) "
                      "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value")
          .Bind(playerId)
          .Bind(key)
          .Bind(value)
          .Step();
    return std::string();
  });
}
