#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Where the cloud service keeps players, sessions and user data. The service holds no
// state of its own, so instances sharing one store are interchangeable. A call that
// returns has been committed durably; a failing database throws std::runtime_error.
class CloudStore {
 public:
  struct Session {
    std::string playerId;
    std::string secretHash;
    int64_t expiresAt = 0;  // Unix seconds
  };
  using Entries = std::map<std::string, std::string>;

  virtual ~CloudStore() = default;
  // Opens a session for the player the device belongs to, in one write; a device seen
  // for the first time becomes `newPlayerId`. Returns the player.
  virtual std::string SignIn(const std::string& deviceHash, const std::string& newPlayerId,
                             const std::string& sessionId, Session session) = 0;
  virtual void AddSession(const std::string& sessionId, const Session& session) = 0;
  virtual std::optional<Session> FindSession(const std::string& sessionId) = 0;
  virtual Entries GetData(const std::string& playerId) = 0;
  // Replaces the given keys, all or none.
  virtual void PutData(const std::string& playerId, const Entries& entries) = 0;
};
