#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "server/CloudStore.h"

struct pg_conn;

// The shared store for several service instances: a PostgreSQL database reached with
// a libpq connection string, through a small pool of connections. A server that
// cannot be reached at start throws; a connection lost later is reopened on next use.
class PostgresStore : public CloudStore {
 public:
  PostgresStore(const std::string& connection, int poolSize);
  ~PostgresStore() override;

  std::string PlayerForDevice(const std::string& deviceHash, const std::string& newPlayerId) override;
  void AddSession(const std::string& sessionId, const Session& session) override;
  std::optional<Session> FindSession(const std::string& sessionId) override;
  Entries GetData(const std::string& playerId) override;
  void PutData(const std::string& playerId, const Entries& entries) override;

 private:
  class Lease;
  pg_conn* Connect() const;

  std::string connection_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<pg_conn*> idle_;
  std::vector<pg_conn*> all_;
};
