/*
 * Keeps the cloud save's records in PostgreSQL. The constructor opens the connections and creates
 * the tables, so a bad setup fails at once. After that each call leases a connection for its whole
 * length and sends its statements through Run, which throws on failure; the lease and the result
 * are released on the way out. Single statements commit by themselves, and only PutData opens a
 * transaction.
 */
#include "server/PostgresStore.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// Runs at every start and leaves existing tables as they are, so a changed column here does not
// reach a database already in use. The key of user_data is what PutData's ON CONFLICT relies on.
const char* const kPostgresSchema = R"(
CREATE TABLE IF NOT EXISTS devices (device_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (session_id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL,
  player_id TEXT NOT NULL, expires_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS user_data (player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY (player_id, key));
)";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Runs one statement with its parameters sent apart from the text; throws unless it succeeded.
Result Run(PGconn* conn, const char* sql, const std::vector<std::string>& params = {}) {
  // These pointers borrow from params, which lives until the statement has run.
  std::vector<const char*> values;
  for (const std::string& p : params) values.push_back(p.c_str());
  // The null types let the server infer them, and the last 0 asks for results as text, which is
  // why expires_at is parsed from a string later.
  Result result(PQexecParams(conn, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0), PQclear);
  // Statements without rows give COMMAND_OK, those with rows TUPLES_OK. A null result counts as a
  // fatal error, so it throws too.
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error(std::string("postgres: ") + PQerrorMessage(conn));
  return result;
}

}  // namespace

// A pooled connection for the length of a call; a broken one is reset before use.
class PostgresStore::Lease : public ConnectionPool<PGconn>::Lease {
 public:
  explicit Lease(PostgresStore& store) : ConnectionPool<PGconn>::Lease(store.pool_) {
    // The status is only what the client last knew: a connection lost while idle may fail one
    // statement before a later lease resets it. If the reset fails, Run throws.
    if (PQstatus(get()) != CONNECTION_OK) PQreset(get());
  }
};

PostgresStore::PostgresStore(const std::string& connection, int poolSize)
    : connection_(connection), pool_([](PGconn* conn) { PQfinish(conn); }) {
  // At least one connection, since a lease on an empty pool would wait forever. If a later one
  // fails, the pool closes those already added.
  for (int i = 0; i < std::max(1, poolSize); ++i) pool_.Add(Connect());
  // Several statements at once: only the simple protocol takes them, and there is nothing to bind.
  Result schema(PQexec(pool_.any(), kPostgresSchema), PQclear);
  if (PQresultStatus(schema.get()) != PGRES_COMMAND_OK)
    throw std::runtime_error(std::string("postgres: ") + PQerrorMessage(pool_.any()));
}

PGconn* PostgresStore::Connect() const {
  PGconn* conn = PQconnectdb(connection_.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    // Copied first, because PQfinish frees the message. A failed connection still has to be
    // finished.
    const std::string error = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("postgres: cannot connect: " + error);
  }
  return conn;
}

namespace {

const char* const kInsertSession =
    "INSERT INTO sessions (session_id, secret_hash, player_id, expires_at) VALUES ($1, $2, $3, $4)";

}  // namespace

// For a new device, `added` returns newPlayerId, while the second SELECT still sees the table as
// it was before the insert. For a known one the insert does nothing and the SELECT finds the
// stored player. Either way the session is inserted for that one id.
std::string PostgresStore::SignIn(const std::string& deviceHash, const std::string& newPlayerId,
                                  const std::string& sessionId, Session session) {
  Lease conn(*this);
  // One statement, so one commit: the device's player, made if new, and its session.
  const Result found = Run(conn.get(),
                           "WITH added AS (INSERT INTO devices (device_hash, player_id) VALUES ($1, $2) "
                           "ON CONFLICT DO NOTHING RETURNING player_id), "
                           "player AS (SELECT player_id FROM added UNION ALL "
                           "SELECT player_id FROM devices WHERE device_hash = $1 LIMIT 1) "
                           "INSERT INTO sessions (session_id, secret_hash, player_id, expires_at) "
                           "SELECT $3, $4, player_id, $5 FROM player RETURNING player_id",
                           {deviceHash, newPlayerId, sessionId, session.secretHash, std::to_string(session.expiresAt)});
  // Without a row no session was written, so there is no player to return.
  if (PQntuples(found.get()) != 1) throw std::runtime_error("postgres: device row missing");
  return PQgetvalue(found.get(), 0, 0);
}

void PostgresStore::AddSession(const std::string& sessionId, const Session& session) {
  Lease conn(*this);
  Run(conn.get(), kInsertSession, {sessionId, session.secretHash, session.playerId, std::to_string(session.expiresAt)});
}

std::optional<CloudStore::Session> PostgresStore::FindSession(const std::string& sessionId) {
  Lease conn(*this);
  const Result found =
      Run(conn.get(), "SELECT player_id, secret_hash, expires_at FROM sessions WHERE session_id = $1", {sessionId});
  // The id is the primary key, so there is one row or none. Expiry is not checked here; the caller
  // compares expiresAt.
  if (PQntuples(found.get()) != 1) return std::nullopt;
  return Session{PQgetvalue(found.get(), 0, 0), PQgetvalue(found.get(), 0, 1),
                 std::stoll(PQgetvalue(found.get(), 0, 2))};
}

CloudStore::Entries PostgresStore::GetData(const std::string& playerId) {
  Lease conn(*this);
  const Result rows = Run(conn.get(), "SELECT key, value FROM user_data WHERE player_id = $1", {playerId});
  Entries entries;
  for (int i = 0; i < PQntuples(rows.get()); ++i) entries[PQgetvalue(rows.get(), i, 0)] = PQgetvalue(rows.get(), i, 1);
  return entries;
}

void PostgresStore::PutData(const std::string& playerId, const Entries& entries) {
  Lease conn(*this);
  // Without this each insert would commit alone. The transaction belongs to the connection, so one
  // lease covers it all. Keys not in `entries` keep their values.
  Run(conn.get(), "BEGIN");
  try {
    for (const auto& [key, value] : entries)
      Run(conn.get(),
          "INSERT INTO user_data (player_id, key, value) VALUES ($1, $2, $3) "
          "ON CONFLICT (player_id, key) DO UPDATE SET value = EXCLUDED.value",
          {playerId, key, value});
    Run(conn.get(), "COMMIT");
  } catch (...) {
    // Sent without Run, which could throw and hide the first error. The connection must leave the
    // transaction before the lease returns it to the pool.
    PQclear(PQexec(conn.get(), "ROLLBACK"));
    throw;
  }
}
