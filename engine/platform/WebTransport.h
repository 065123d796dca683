#pragma once
// How web requests travel: libcurl on a worker thread on the desktop, the browser's
// fetch on the web. Finished transfers wait until the main thread takes them.
#include <deque>
#include <memory>

#include "engine/platform/WebRequest.h"

namespace engine::WebTransport {

struct Transfer {
  std::shared_ptr<WebRequest> request;
  WebRequest::Call call;
  std::vector<uint8_t> data;
  std::string error;
  long code = 0;
};

void Start(Transfer transfer);
std::deque<Transfer> TakeFinished();
// Unfinished transfers come back failed as "cancelled".
void Stop();

}  // namespace engine::WebTransport
