#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// A download of text or a picture. It runs on a worker thread; its result becomes
// visible on the main thread at the start of a frame, so routines that wait on it
// resume there:
//   auto request = WebRequest::Get(url);
//   co_await request->Wait();
//   if (request->failed()) ...
class WebRequest {
 public:
  // A call to a web service: any method, extra headers ("Name: value") and a body.
  struct Call {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    float timeoutSeconds = 20;  // the whole call, connecting included
  };

  // http, https and file addresses only; anything else fails at once.
  static std::shared_ptr<WebRequest> Get(const std::string& url, float timeoutSeconds = 20);
  // As Get, for any method (file addresses only with GET). An answer of 400 or more
  // fails, its body kept in data().
  static std::shared_ptr<WebRequest> Send(Call call);

  bool isDone() const { return done_; }
  bool failed() const { return done_ && !error_.empty(); }
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }
  const std::vector<uint8_t>& data() const { return data_; }
  std::string text() const { return std::string(data_.begin(), data_.end()); }
  const std::string& url() const { return url_; }
  WaitUntil Wait() const;

  // Main thread, once per frame: hands finished downloads to their requests.
  static void PumpCompletions();
  // Stops the worker (at exit); unfinished requests fail.
  static void Shutdown();

  explicit WebRequest(std::string url) : url_(std::move(url)) {}

 private:
  void Complete(std::vector<uint8_t> data, std::string error, long code);

  std::string url_;
  bool done_ = false;
  std::string error_;
  long responseCode_ = 0;
  std::vector<uint8_t> data_;
};

}  // namespace engine
