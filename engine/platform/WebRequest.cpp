#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct Job {
  std::shared_ptr<WebRequest> request;
  float timeout;
  std::vector<uint8_t> data;
  std::string error;
  long code = 0;
};

size_t Append(char* ptr, size_t size, size_t count, void* user) {
  auto* out = static_cast<std::vector<uint8_t>*>(user);
  constexpr size_t kMaxBytes = 32u << 20;  // nothing the game downloads is this large
  if (out->size() + size * count > kMaxBytes) return 0;
  out->insert(out->end(), ptr, ptr + size * count);
  return size * count;
}

void Perform(Job& job) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    job.error = "cannot start a download";
    return;
  }
  curl_easy_setopt(curl, CURLOPT_URL, job.request->url().c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(job.timeout * 1000));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job.data);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &job.code);
  if (result != CURLE_OK)
    job.error = curl_easy_strerror(result);
  else if (job.code >= 400)
    job.error = "HTTP/1.1 " + std::to_string(job.code);
  curl_easy_cleanup(curl);
}

// One worker thread does the downloads, in order.
class Worker {
 public:
  static Worker& Get() {
    static Worker worker;
    return worker;
  }
  void Enqueue(Job job) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      stopping_ = false;
      thread_ = std::thread([this] { Run(); });
    }
    queue_.push_back(std::move(job));
    wake_.notify_one();
  }
  std::deque<Job> TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
  }
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      for (auto& job : queue_) {
        job.error = "cancelled";
        finished_.push_back(std::move(job));
      }
      queue_.clear();
      wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
  }
  ~Worker() { Stop(); }

 private:
  void Run() {
    while (true) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      Perform(job);
      std::lock_guard lock(mutex_);
      finished_.push_back(std::move(job));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_, finished_;
  std::thread thread_;
  bool stopping_ = false;
};

bool AllowedScheme(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "file://"})
    if (url.rfind(scheme, 0) == 0) return true;
  return false;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, float timeoutSeconds) {
  auto request = std::make_shared<WebRequest>(url);
  if (!AllowedScheme(url)) {
    request->Complete({}, url.empty() ? "no address" : "unsupported address " + url, 0);
    return request;
  }
  Job job;
  job.request = request;
  job.timeout = timeoutSeconds;
  Worker::Get().Enqueue(std::move(job));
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
  for (Job& job : Worker::Get().TakeFinished())
    job.request->Complete(std::move(job.data), std::move(job.error), job.code);
}

void WebRequest::Shutdown() {
  Worker::Get().Stop();
  PumpCompletions();
}

}  // namespace engine
