/*
 * Downloads with libcurl on one background thread. Start queues a job and starts the thread if
 * none is running; the thread takes the oldest job, performs it unlocked and files it under
 * finished_, where TakeFinished collects it. One mutex guards both queues and the stop flag.
 */
#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/WebTransport.h"

namespace engine {
namespace {

using Job = WebTransport::Transfer;

// Called by curl for each piece that arrives. Returning fewer bytes than offered makes curl abort
// the transfer with a write error, which is how the 32 MiB limit takes effect.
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
  const WebRequest::Call& call = job.call;
  curl_easy_setopt(curl, CURLOPT_URL, call.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, call.method == "GET" ? "http,https,file" : "http,https");
  // A web address may not redirect to a file, even though a GET may name one directly.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(call.timeoutSeconds * 1000));
  // Keeps curl from using signals for timeouts, which is unsuitable in a threaded program.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job.data);
  if (call.method == "GET") {
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  } else {
    // A call that changes something is never repeated at another address.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, call.method.c_str());
    // Curl keeps only the pointer, so job.call must stay untouched until perform returns. The
    // explicit size lets the body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, call.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(call.body.size()));
  }
  curl_slist* headers = nullptr;
  for (const std::string& header : call.headers) headers = curl_slist_append(headers, header.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  const CURLcode result = curl_easy_perform(curl);
  // The list must outlive the perform call, as curl doesn't copy it.
  curl_slist_free_all(headers);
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
    // True for the first job and again after Stop has joined the thread, so a stopped worker can
    // be restarted.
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
      // Only waiting jobs are cancelled. One already being performed runs to its end, at most its
      // timeout, and keeps its own result.
      for (auto& job : queue_) {
        job.error = "cancelled";
        finished_.push_back(std::move(job));
      }
      queue_.clear();
      wake_.notify_one();
    }
    // Joined without the lock, because Run needs the mutex to file its last job and would
    // otherwise deadlock.
    if (thread_.joinable()) thread_.join();
  }
  // Destroying a thread that is still joinable would terminate the program.
  ~Worker() { Stop(); }

 private:
  void Run() {
    while (true) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        // The condition also covers a job queued before the wait began and wake-ups without cause.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      // Performed without the lock, so Enqueue and TakeFinished never wait for a download.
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

}  // namespace

void WebTransport::Start(Transfer transfer) { Worker::Get().Enqueue(std::move(transfer)); }
std::deque<WebTransport::Transfer> WebTransport::TakeFinished() { return Worker::Get().TakeFinished(); }
void WebTransport::Stop() { Worker::Get().Stop(); }

}  // namespace engine
