#pragma once
#include <string>

#include "server/CloudStore.h"
#include "server/ConnectionPool.h"

struct pg_conn;

// The shared store for several service instances: a PostgreSQL database reached with
// a libpq connection string, through a small pool of connections. A server that
// cannot be reached at start throws; a connection lost later is reopened on next use.
class PostgresStore : public CloudStore {
 public:
  PostgresStore(const std::string& connection, int poolSize);

  std::string SignIn(const std::string& deviceHash, const std::string& newPlayerId, const std::string& sessionId,
                     Session session) override;
  void AddSession(const std::string& sessionId, const Session& session) override;
  std::optional<Session> FindSession(const std::string& sessionId) override;
  Entries GetData(const std::string& playerId) override;
  void PutData(const std::string& playerId, const Entries& entries) override;

 private:
  class Lease;
  pg_conn* Connect() const;

  std::string connection_;
  ConnectionPool<pg_conn> pool_;
};
