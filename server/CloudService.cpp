/*
 * Answers the cloud save's requests on a pool of threads that share one store. The constructor
 * picks a plain or TLS server and registers the routes; Bind must succeed before Listen, and Stop
 * ends the serving. Player requests pass Authorise before anything is read or written for them.
 * ParseBody and Authorise write the refusal themselves, so a handler that gets nothing back just
 * returns. Sign-in hands out the session secret once and stores only its hash.
 */
#include "server/CloudService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "server/Secrets.h"

using nlohmann::json;

namespace {

// The user-data keys a player may keep: the game's record and nothing else.
const std::set<std::string, std::less<>> kAllowedKeys = {"GameSave"};
constexpr size_t kMinSecretHex = 32;  // 128 bits
constexpr size_t kMaxSecretHex = 128;

int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Answer(httplib::Response& response, int status, const json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& reason) {
  Answer(response, status, json{{"error", reason}});
}

// Lowercase only. An empty text passes, so callers check the length themselves.
bool IsHex(std::string_view text) {
  return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<json> ParseBody(const httplib::Request& request, httplib::Response& response) {
  // The false turns exceptions off: bad JSON comes back as a discarded value and gets a 400, where
  // a throw would end as a 500 in Guarded.
  json body = json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    Refuse(response, 400, "malformed JSON");
    return std::nullopt;
  }
  return body;
}

// A thrown database error becomes a 500; its text names no secret, only the database's complaint.
template <class Handler>
httplib::Server::Handler Guarded(Handler handler) {
  // The handler is copied into the wrapper, which lives on in the server after Routes returns.
  return [handler](const httplib::Request& request, httplib::Response& response) {
    try {
      handler(request, response);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "marenostrum-cloud: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                   e.what());
      Refuse(response, 500, "internal error");
    }
  };
}

}  // namespace

// The store is held by reference and must outlive the service; the options are copied.
CloudService::CloudService(CloudStore& store, const CloudOptions& options) : store_(store), options_(options) {
  if (!options.certFile.empty()) {
    auto secure = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
    if (!secure->is_valid()) throw std::runtime_error("cannot load the certificate or key");
    server_ = std::move(secure);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  const int threads = options.threads;
  // The server takes ownership of the queue, so nothing here deletes it.
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
  // The library listens with a backlog of 5, which drops connections when many players
  // arrive at once; the listening socket is remembered here and given a full one after binding.
  server_->set_socket_options([this](socket_t socket) {
    // This callback replaces the library's own, so the defaults have to be applied by hand.
    httplib::default_socket_options(socket);
    listenSocket_ = socket;
  });
  server_->set_payload_max_length(kMaxBody);
  // Seconds and microseconds. A stalled client would otherwise hold one of the pool's threads.
  server_->set_read_timeout(10, 0);
  server_->set_write_timeout(10, 0);
  server_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
    std::fprintf(stderr, "marenostrum-cloud: %s %s %d\n", request.method.c_str(), request.path.c_str(),
                 response.status);
  });
  Routes();
}

CloudService::~CloudService() { Stop(); }

void CloudService::Routes() {
  server_->Post("/signin", Guarded([this](const auto& rq, auto& rs) { SignIn(rq, rs); }));
  server_->Get("/time", [](const httplib::Request&, httplib::Response& response) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Answer(response, 200, json{{"unixMilliseconds", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}});
  });
  // Authorise reads the captured id as matches[1], so a route that uses it needs the id as its
  // first group. An id of another length or with capitals matches no route.
  server_->Get(R"(/players/([0-9a-f]{32})/data)", Guarded([this](const auto& rq, auto& rs) { GetData(rq, rs); }));
  server_->Post(R"(/players/([0-9a-f]{32})/data)", Guarded([this](const auto& rq, auto& rs) { PutData(rq, rs); }));
}

// Binding runs the socket callback that fills listenSocket_, so the backlog can only be raised
// afterwards. On failure port_ is not positive, and that is the result.
bool CloudService::Bind() {
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(options_.host);
  } else if (server_->bind_to_port(options_.host, options_.port)) {
    port_ = options_.port;
  }
  // Listening again on a listening socket only changes its backlog.
  if (port_ > 0 && listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
  return port_ > 0;
}

void CloudService::Listen() { server_->listen_after_bind(); }

void CloudService::Stop() {
  if (server_) server_->stop();
}

void CloudService::SignIn(const httplib::Request& request, httplib::Response& response) {
  const std::optional<json> body = ParseBody(request, response);
  if (!body) return;
  const auto found = body->find("deviceSecret");
  // A missing or non-text secret becomes an empty one, which the length check refuses.
  const std::string secret = found != body->end() && found->is_string() ? found->get<std::string>() : "";
  if (secret.size() < kMinSecretHex || secret.size() > kMaxSecretHex || !IsHex(secret)) {
    Refuse(response, 400, "deviceSecret must be 32 to 128 lowercase hex digits");
    return;
  }
  const std::string sessionId = Secrets::RandomHex(16), sessionSecret = Secrets::RandomHex(32);
  // Widened before multiplying; the default 720 hours give 2,592,000 seconds.
  const int64_t expiresAt = UnixSeconds() + int64_t(options_.sessionHours) * 3600;
  // The second argument is used only if the device is new. The session's player is left empty
  // because the store determines it.
  const std::string playerId = store_.SignIn(Secrets::Sha256Hex(secret), Secrets::RandomHex(16), sessionId,
                                             {"", Secrets::Sha256Hex(sessionSecret), expiresAt});
  Answer(response, 200,
         json{{"playerId", playerId}, {"sessionToken", sessionId + "." + sessionSecret}, {"expiresAt", expiresAt}});
}

// The token is the session id, a dot and the session secret: the id finds the row and the secret
// proves the right to it. An unknown id, a wrong secret and an expired session all get the same
// 401.
std::optional<std::string> CloudService::Authorise(const httplib::Request& request, httplib::Response& response) {
  constexpr std::string_view kBearer = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  const size_t dot = header.find('.');
  std::optional<CloudStore::Session> session;
  if (header.rfind(kBearer, 0) == 0 && dot != std::string::npos) {
    // The prefix holds no dot, so once it matches, the dot lies behind it and the length cannot go
    // below zero.
    const std::string sessionId = header.substr(kBearer.size(), dot - kBearer.size());
    if (IsHex(sessionId) && !sessionId.empty()) session = store_.FindSession(sessionId);
    // The secret's hash is compared in constant time, so timing tells nothing about it.
    if (session && (!Secrets::ConstantTimeEquals(Secrets::Sha256Hex(header.substr(dot + 1)), session->secretHash) ||
                    session->expiresAt <= UnixSeconds()))
      session.reset();
  }
  if (!session) {
    Refuse(response, 401, "sign in first");
    return std::nullopt;
  }
  // A valid session opens only its own player's path.
  if (session->playerId != request.matches[1].str()) {
    Refuse(response, 403, "not your data");
    return std::nullopt;
  }
  return session->playerId;
}

void CloudService::GetData(const httplib::Request& request, httplib::Response& response) {
  const std::optional<std::string> player = Authorise(request, response);
  if (!player) return;
  // A player with nothing saved gets an empty object, not an error.
  Answer(response, 200, json{{"data", store_.GetData(*player)}});
}

void CloudService::PutData(const httplib::Request& request, httplib::Response& response) {
  const std::optional<std::string> player = Authorise(request, response);
  if (!player) return;
  const std::optional<json> body = ParseBody(request, response);
  if (!body) return;
  const auto data = body->find("data");
  if (data == body->end() || !data->is_object() || data->empty()) {
    Refuse(response, 400, "data must be an object of keys to texts");
    return;
  }
  // Entries are collected first and stored only when all have passed, so one bad key leaves the
  // saved data untouched.
  CloudStore::Entries entries;
  for (const auto& [key, value] : data->items()) {
    if (!kAllowedKeys.contains(key) || !value.is_string()) {
      Refuse(response, 400, "unknown key or a value that is not text");
      return;
    }
    entries[key] = value.get<std::string>();
  }
  store_.PutData(*player, entries);
  Answer(response, 200, json{{"saved", entries.size()}});
}
