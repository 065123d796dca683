#pragma once
#include <string>

#include "server/CloudStore.h"
#include "server/ConnectionPool.h"
#include "server/SqliteWriter.h"

// The embedded store: one SQLite file in WAL mode with full sync, so an answered write
// survives the process being killed or the machine losing power. Reads share a pool of
// connections and never wait for writes; writes go through one group-committing
// writer. A file that is not a database, or cannot be created, throws.
class SqliteStore : public CloudStore {
 public:
  explicit SqliteStore(const std::string& path, int readers = 8);

  std::string SignIn(const std::string& deviceHash, const std::string& newPlayerId, const std::string& sessionId,
                     Session session) override;
  void AddSession(const std::string& sessionId, const Session& session) override;
  std::optional<Session> FindSession(const std::string& sessionId) override;
  Entries GetData(const std::string& playerId) override;
  void PutData(const std::string& playerId, const Entries& entries) override;

 private:
  SqliteWriter writer_;
  ConnectionPool<sqlite3> readers_;
};
