#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/WebRequest.h"

// The calls the game makes to marenostrum-cloud and the reading of its answers. An
// answer that is not what the service sends (garbage, a stranger's page) reads as a
// failure with a reason, never as data.
class CloudClient {
 public:
  struct Session {
    std::string playerId, token;
  };
  using Entries = std::map<std::string, std::string>;

  // https anywhere; plain http only to this machine, where nothing crosses a network.
  static bool AllowedAddress(const std::string& url, std::string& why);

  CloudClient(std::string baseUrl, float timeoutSeconds) : base_(std::move(baseUrl)), timeout_(timeoutSeconds) {}

  std::shared_ptr<engine::WebRequest> SignIn(const std::string& deviceSecret) const;
  std::shared_ptr<engine::WebRequest> GetUserData(const Session& session) const;
  std::shared_ptr<engine::WebRequest> UpdateUserData(const Session& session, const Entries& entries) const;
  std::shared_ptr<engine::WebRequest> GetTime() const;

  static std::optional<Session> ReadSignIn(const engine::WebRequest& answer, std::string& error);
  static std::optional<Entries> ReadUserData(const engine::WebRequest& answer, std::string& error);
  static std::optional<std::chrono::system_clock::time_point> ReadTime(const engine::WebRequest& answer,
                                                                       std::string& error);
  // Why a finished call failed: the transfer's error and the service's own reason.
  static std::string ErrorOf(const engine::WebRequest& answer);

 private:
  std::shared_ptr<engine::WebRequest> Call(const std::string& method, const std::string& path,
                                           const std::string& body, const Session* session) const;

  std::string base_;
  float timeout_;
};
