#pragma once
#include <mutex>
#include <string>

#include "server/CloudStore.h"

struct sqlite3;

// The embedded store: one SQLite file in WAL mode with full sync, so an answered write
// survives the process being killed or the machine losing power. Opening a file that
// is not a database, or cannot be created, throws.
class SqliteStore : public CloudStore {
 public:
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;

  std::string PlayerForDevice(const std::string& deviceHash, const std::string& newPlayerId) override;
  void AddSession(const std::string& sessionId, const Session& session) override;
  std::optional<Session> FindSession(const std::string& sessionId) override;
  Entries GetData(const std::string& playerId) override;
  void PutData(const std::string& playerId, const Entries& entries) override;

 private:
  class Statement;
  void Execute(const char* sql);

  std::mutex mutex_;  // one connection, one writer at a time
  sqlite3* db_ = nullptr;
};
