#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

// The one writing connection of a SQLite store, on a thread of its own. Writes that
// arrive together share one transaction and one sync to disk (group commit), so many
// players saving at once wait for one flush, not each for the others'. Each write runs
// in a savepoint: one that fails is undone alone and throws to its caller; the rest
// commit. Run returns the write's result only once its commit is on disk. The log is
// folded back into the database file while no write waits, not in a write's way.
class SqliteWriter {
 public:
  using Write = std::function<std::string(sqlite3* db)>;

  explicit SqliteWriter(const std::string& path);
  ~SqliteWriter();

  std::string Run(Write write);

 private:
  struct Job {
    Write write;
    std::promise<std::string> done;
    std::string result;
    std::exception_ptr error;
  };
  void Loop();
  void CommitBatch(std::deque<Job>& batch);
  void Checkpoint(bool idle);

  sqlite3* db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  int walFrames_ = 0;  // pages in the write-ahead log since the last checkpoint
  std::thread thread_;
};
