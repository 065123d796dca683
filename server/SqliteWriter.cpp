#include "server/SqliteWriter.h"

#include <sqlite3.h>

#include "server/SqliteStatement.h"

namespace {

constexpr size_t kMaxBatch = 512;
// Checkpoint when idle past this many log pages, and even when busy past the second.
constexpr int kIdleCheckpointFrames = 1000;
constexpr int kBusyCheckpointFrames = 20000;

}  // namespace

SqliteWriter::SqliteWriter(const std::string& path) : db_(SqliteStatement::Open(path)) {
  // Our own hook replaces SQLite's automatic checkpoint after commits.
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int frames) {
        static_cast<SqliteWriter*>(self)->walFrames_ = frames;
        return SQLITE_OK;
      },
      this);
  thread_ = std::thread([this] { Loop(); });
}

SqliteWriter::~SqliteWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_one();
  }
  thread_.join();
  sqlite3_close(db_);
}

std::string SqliteWriter::Run(Write write) {
  std::future<std::string> done;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Job{std::move(write), {}, {}, {}});
    done = queue_.back().done.get_future();
    wake_.notify_one();
  }
  return done.get();
}

void SqliteWriter::Loop() {
  while (true) {
    std::deque<Job> batch;
    bool idle = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and every write answered
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    CommitBatch(batch);
    {
      std::lock_guard lock(mutex_);
      idle = queue_.empty();
    }
    Checkpoint(idle);
  }
}

void SqliteWriter::Checkpoint(bool idle) {
  if (walFrames_ < (idle ? kIdleCheckpointFrames : kBusyCheckpointFrames)) return;
  // Passive: readers are never kept waiting; what it cannot fold in now waits for the next time.
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
    walFrames_ = 0;
}

void SqliteWriter::CommitBatch(std::deque<Job>& batch) {
  std::exception_ptr batchError;
  try {
    SqliteStatement::Execute(db_, "BEGIN IMMEDIATE");
    for (Job& job : batch) {
      SqliteStatement::Execute(db_, "SAVEPOINT one_write");
      try {
        job.result = job.write(db_);
      } catch (...) {
        job.error = std::current_exception();
        SqliteStatement::Execute(db_, "ROLLBACK TO one_write");
      }
      SqliteStatement::Execute(db_, "RELEASE one_write");
    }
    SqliteStatement::Execute(db_, "COMMIT");
  } catch (...) {
    batchError = std::current_exception();
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  // Only now, with the batch on disk (or known lost), does any caller hear back.
  for (Job& job : batch) {
    if (batchError || job.error)
      job.done.set_exception(batchError ? batchError : job.error);
    else
      job.done.set_value(std::move(job.result));
  }
}
