/*
 * Runs each transfer as a browser fetch, without a thread or lock. Start parks the transfer in
 * Running and gives the fetch pointers into that entry. When the fetch ends, Finish copies the
 * answer out, moves the transfer to Finished and drops the entry. TakeFinished then empties that
 * queue for the caller.
 */
#include <emscripten/fetch.h>

#include <cstring>
#include <list>

#include "engine/platform/WebTransport.h"

namespace engine {
namespace {

// The browser calls back on the main thread between frames; the header strings must
// outlive the fetch, so each transfer keeps its own.
struct InFlight {
  WebTransport::Transfer transfer;
  std::vector<std::string> headerParts;
  std::vector<const char*> headers;
  emscripten_fetch_t* fetch = nullptr;
};

// A list, because its elements never move: userData, the headers and the body point into them
// while other transfers come and go.
std::list<InFlight>& Running() {
  static std::list<InFlight> running;
  return running;
}

std::deque<WebTransport::Transfer>& Finished() {
  static std::deque<WebTransport::Transfer> finished;
  return finished;
}

// "Name: value" lines as the name, value pairs fetch takes.
void SplitHeaders(InFlight& flight) {
  for (const std::string& line : flight.transfer.call.headers) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // "Accept: text/plain" becomes "Accept" and "text/plain". A line without a colon is skipped,
    // and one with nothing after the colon gets an empty value.
    const size_t value = line.find_first_not_of(' ', colon + 1);
    flight.headerParts.push_back(line.substr(0, colon));
    flight.headerParts.push_back(value == std::string::npos ? std::string() : line.substr(value));
  }
  // Pointers are taken only once all parts are stored, since a growing headerParts would move its
  // strings.
  for (const std::string& part : flight.headerParts) flight.headers.push_back(part.c_str());
  // Fetch finds the end of the list by this null.
  flight.headers.push_back(nullptr);
}

void Finish(emscripten_fetch_t* fetch, bool succeeded) {
  auto* flight = static_cast<InFlight*>(fetch->userData);
  WebTransport::Transfer& transfer = flight->transfer;
  transfer.code = fetch->status;
  // Copied here because closing the fetch below frees its buffer.
  if (fetch->data && fetch->numBytes > 0)
    transfer.data.assign(reinterpret_cast<const uint8_t*>(fetch->data),
                         reinterpret_cast<const uint8_t*>(fetch->data) + fetch->numBytes);
  // Status 404 gives "HTTP/1.1 404"; status 0 means no answer came.
  if (!succeeded || fetch->status >= 400)
    transfer.error = fetch->status > 0 ? "HTTP/1.1 " + std::to_string(fetch->status) : "the request did not go through";
  Finished().push_back(std::move(transfer));
  emscripten_fetch_close(fetch);
  Running().remove_if([flight](const InFlight& f) { return &f == flight; });
}

}  // namespace

void WebTransport::Start(Transfer transfer) {
  InFlight& flight = Running().emplace_back();
  flight.transfer = std::move(transfer);
  const WebRequest::Call& call = flight.transfer.call;
  SplitHeaders(flight);
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  // The init above zeroed the struct, so leaving out the last byte keeps the name terminated.
  std::strncpy(attr.requestMethod, call.method.c_str(), sizeof(attr.requestMethod) - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(call.timeoutSeconds * 1000);
  attr.requestHeaders = flight.headers.data();
  if (call.method != "GET") {
    // Not copied: the body stays alive in the flight entry.
    attr.requestData = call.body.data();
    attr.requestDataSize = call.body.size();
  }
  attr.userData = &flight;
  attr.onsuccess = [](emscripten_fetch_t* fetch) { Finish(fetch, true); };
  attr.onerror = [](emscripten_fetch_t* fetch) { Finish(fetch, false); };
  flight.fetch = emscripten_fetch(&attr, call.url.c_str());
}

std::deque<WebTransport::Transfer> WebTransport::TakeFinished() { return std::exchange(Finished(), {}); }

void WebTransport::Stop() {
  for (InFlight& flight : Running()) {
    emscripten_fetch_close(flight.fetch);  // aborts it; no callback follows
    flight.transfer.error = "cancelled";
    Finished().push_back(std::move(flight.transfer));
  }
  Running().clear();
}

}  // namespace engine
