#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "server/CloudOptions.h"
#include "server/CloudStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The HTTP + JSON face of the cloud save:
//   POST /signin               {"deviceSecret"} -> {"playerId", "sessionToken", "expiresAt"}
//   GET  /time                 -> {"unixMilliseconds"}
//   GET  /players/ID/data      -> {"data": {key: value}}
//   POST /players/ID/data      {"data": {key: value}} -> {"saved": count}
// Player routes take "Authorization: Bearer TOKEN": 401 without a valid token, 403 for
// another player's id. Bodies over kMaxBody get 413, bad JSON or keys 400. No secret,
// token or body is ever logged.
class CloudService {
 public:
  static constexpr size_t kMaxBody = size_t(1) << 20;

  // HTTPS when the options name a certificate and key; throws if they do not load.
  CloudService(CloudStore& store, const CloudOptions& options);
  ~CloudService();

  // Binds the options' address; port 0 takes a free one. False when it cannot.
  bool Bind();
  int port() const { return port_; }
  // Serves until Stop(), from any thread.
  void Listen();
  void Stop();

 private:
  void Routes();
  void SignIn(const httplib::Request& request, httplib::Response& response);
  void GetData(const httplib::Request& request, httplib::Response& response);
  void PutData(const httplib::Request& request, httplib::Response& response);
  // The signed-in player the request may act for, or an error answer already written.
  std::optional<std::string> Authorise(const httplib::Request& request, httplib::Response& response);

  CloudStore& store_;
  CloudOptions options_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  int listenSocket_ = -1;
};
