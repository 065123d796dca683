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
// folded back into the database file by a second connection on a thread of its own, so
// no write waits for it.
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
  void CheckpointLoop();

  sqlite3* db_;
  sqlite3* checkpointDb_;
  std::mutex mutex_;
  std::condition_variable wake_, checkpointWake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  bool checkpointDue_ = false;
  std::thread thread_, checkpointer_;
};
