/*
 * Turns a call into a shared request and hands both to WebTransport, or completes it at once when
 * the address is refused. Results wait in the transport until PumpCompletions moves them into
 * their requests, which ends any Wait.
 */
#include "engine/platform/WebRequest.h"

#include "engine/platform/WebTransport.h"

namespace engine {
namespace {

// The prefix match is case-sensitive; the 'h' test lets http and https use any method.
bool AllowedScheme(const WebRequest::Call& call) {
  for (const char* scheme : {"http://", "https://", "file://"})
    if (call.url.rfind(scheme, 0) == 0) return call.method == "GET" || scheme[0] == 'h';
  return false;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, float timeoutSeconds) {
  Call call;
  call.url = url;
  call.timeoutSeconds = timeoutSeconds;
  return Send(std::move(call));
}

std::shared_ptr<WebRequest> WebRequest::Send(Call call) {
  auto request = std::make_shared<WebRequest>(call.url);
  if (!AllowedScheme(call)) {
    request->Complete({}, call.url.empty() ? "no address" : "unsupported address " + call.url, 0);
    return request;
  }
  WebTransport::Start({.request = request, .call = std::move(call)});
  return request;
}

WaitUntil WebRequest::Wait() const {
  return WaitUntil([this] { return done_; });
}

void WebRequest::Complete(std::vector<uint8_t> data, std::string error, long code) {
  data_ = std::move(data);
  error_ = std::move(error);
  responseCode_ = code;
  done_ = true;
}

void WebRequest::PumpCompletions() {
  for (WebTransport::Transfer& done : WebTransport::TakeFinished())
    done.request->Complete(std::move(done.data), std::move(done.error), done.code);
}

void WebRequest::Shutdown() {
  // Stopping first puts the cancelled transfers among the finished ones, so the pump can complete
  // them too.
  WebTransport::Stop();
  PumpCompletions();
}

}  // namespace engine
