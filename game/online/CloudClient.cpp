/*
 * Builds the requests to the cloud service and turns finished answers into typed values. The
 * request methods go through Call, which adds the base address, the timeout and the headers. The
 * reading functions get the JSON object from ObjectOf and check a field's type before using it; on
 * failure they return nullopt with the reason in `error`. Player data needs the Session that
 * ReadSignIn returns, so signing in comes first, while the time can be asked without it.
 */
#include "game/online/CloudClient.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The answer's JSON object, or nothing with the reason in `error`.
std::optional<json> ObjectOf(const engine::WebRequest& answer, std::string& error) {
  if (answer.failed()) {
    error = CloudClient::ErrorOf(answer);
    return std::nullopt;
  }
  // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
  // fails the object test below.
  json body = json::parse(answer.text(), nullptr, false);
  if (!body.is_object()) {
    error = "the service's answer is not JSON";
    return std::nullopt;
  }
  return body;
}

// The key is looked for first, because operator[] on a const json object must not be given a
// missing key.
bool IsString(const json& body, const char* key) { return body.contains(key) && body[key].is_string(); }

}  // namespace

// `why` is written just when the result is false. The scheme is compared as it stands, so one in
// capitals is refused.
bool CloudClient::AllowedAddress(const std::string& url, std::string& why) {
  const size_t schemeEnd = url.find("://");
  const std::string scheme = schemeEnd == std::string::npos ? "" : url.substr(0, schemeEnd);
  if (scheme == "https") return true;
  if (scheme != "http") {
    why = url.empty() ? "cloud save is not set up" : "the cloud address must start with https://";
    return false;
  }
  const size_t start = schemeEnd + 3;
  // The authority ends at the first '/', '?' or '#'. If there is none, the count is still large
  // enough for substr to take the rest.
  const std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
  // An IPv6 host has colons of its own and is cut after its bracket; other hosts end at the port's
  // colon, so localhost:8080 gives localhost.
  const std::string host = authority.starts_with("[") ? authority.substr(0, authority.find(']') + 1)
                                                      : authority.substr(0, authority.find(':'));
  // What stands before an '@' is user information, not the host: localhost:1@other would read as
  // localhost here although the call goes to other.
  if (authority.find('@') == std::string::npos && (host == "127.0.0.1" || host == "localhost" || host == "[::1]"))
    return true;
  why = "plain http is only for this machine; use https://";
  return false;
}

std::shared_ptr<engine::WebRequest> CloudClient::Call(const std::string& method, const std::string& path,
                                                      const std::string& body, const Session* session) const {
  engine::WebRequest::Call call;
  call.method = method;
  call.url = base_ + path;
  call.body = body;
  call.timeoutSeconds = timeout_;
  call.headers = {"Content-Type: application/json"};
  // SignIn and GetTime pass no session and go out without this header.
  if (session) call.headers.push_back("Authorization: Bearer " + session->token);
  return engine::WebRequest::Send(std::move(call));
}

std::shared_ptr<engine::WebRequest> CloudClient::SignIn(const std::string& deviceSecret) const {
  return Call("POST", "/signin", json{{"deviceSecret", deviceSecret}}.dump(), nullptr);
}

std::shared_ptr<engine::WebRequest> CloudClient::GetUserData(const Session& session) const {
  return Call("GET", "/players/" + session.playerId + "/data", "", &session);
}

std::shared_ptr<engine::WebRequest> CloudClient::UpdateUserData(const Session& session, const Entries& entries) const {
  // The map becomes a JSON object of strings under "data", the same shape that ReadUserData
  // expects back.
  return Call("POST", "/players/" + session.playerId + "/data", json{{"data", entries}}.dump(), &session);
}

std::shared_ptr<engine::WebRequest> CloudClient::GetTime() const { return Call("GET", "/time", "", nullptr); }

std::optional<CloudClient::Session> CloudClient::ReadSignIn(const engine::WebRequest& answer, std::string& error) {
  const std::optional<json> body = ObjectOf(answer, error);
  if (!body) return std::nullopt;
  // The type tests must come before the conversions below, which would throw for a value that is
  // not a string. An empty id is refused because it becomes part of the path of later calls.
  if (!IsString(*body, "playerId") || !IsString(*body, "sessionToken") || (*body)["playerId"] == "") {
    error = "the sign-in answer has no player";
    return std::nullopt;
  }
  return Session{(*body)["playerId"], (*body)["sessionToken"]};
}

std::optional<CloudClient::Entries> CloudClient::ReadUserData(const engine::WebRequest& answer, std::string& error) {
  const std::optional<json> body = ObjectOf(answer, error);
  if (!body) return std::nullopt;
  const auto data = body->find("data");
  if (data == body->end() || !data->is_object()) {
    error = "the answer holds no user data";
    return std::nullopt;
  }
  Entries entries;
  // An entry that is not a string is left out; it does not fail the whole answer.
  for (const auto& [key, value] : data->items())
    if (value.is_string()) entries[key] = value.get<std::string>();
  return entries;
}

std::optional<std::chrono::system_clock::time_point> CloudClient::ReadTime(const engine::WebRequest& answer,
                                                                           std::string& error) {
  const std::optional<json> body = ObjectOf(answer, error);
  if (!body) return std::nullopt;
  const auto ms = body->find("unixMilliseconds");
  if (ms == body->end() || !ms->is_number_integer()) {
    error = "the answer holds no time";
    return std::nullopt;
  }
  // system_clock counts from the Unix epoch, so the milliseconds convert without an offset.
  return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms->get<int64_t>()));
}

// The service's reason is added when the body is a JSON object with an "error" string; otherwise
// the transfer's error stands alone.
std::string CloudClient::ErrorOf(const engine::WebRequest& answer) {
  std::string error = answer.error();
  const json body = json::parse(answer.text(), nullptr, false);
  if (body.is_object() && IsString(body, "error")) error += ": " + body["error"].get<std::string>();
  return error;
}
