/*
 * Callers queue a job and block on its future while one thread takes jobs in batches, commits them
 * and then answers. After a commit, a hook flags a long log and wakes the checkpoint thread. One
 * mutex guards the queue and both flags; it is not held while SQL runs, so the hook can lock it
 * from inside a commit.
 */
#include "server/SqliteWriter.h"

#include <sqlite3.h>

#include "server/SqliteStatement.h"

namespace {

constexpr size_t kMaxBatch = 512;
constexpr int kCheckpointFrames = 1000;  // log pages that call for a checkpoint

}  // namespace

SqliteWriter::SqliteWriter(const std::string& path) : db_(SqliteStatement::Open(path)) {
  try {
    checkpointDb_ = SqliteStatement::Open(path);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the first connection is closed
    // here.
    sqlite3_close(db_);
    throw;
  }
  // Our own hook replaces SQLite's automatic checkpoint, which would run in the commit.
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int frames) {
        auto* writer = static_cast<SqliteWriter*>(self);
        if (frames < kCheckpointFrames) return SQLITE_OK;
        std::lock_guard lock(writer->mutex_);
        writer->checkpointDue_ = true;
        writer->checkpointWake_.notify_one();
        return SQLITE_OK;
      },
      this);
  thread_ = std::thread([this] { Loop(); });
  checkpointer_ = std::thread([this] { CheckpointLoop(); });
}

SqliteWriter::~SqliteWriter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so neither thread can miss it between testing its condition and going
    // to sleep.
    stopping_ = true;
    wake_.notify_one();
  }
  checkpointWake_.notify_one();
  // Both threads must end before their connections close; the writer first drains the queue.
  thread_.join();
  checkpointer_.join();
  sqlite3_close(db_);
  sqlite3_close(checkpointDb_);
}

// Must not be called from inside a write: the writer thread would wait for an answer only it can
// give.
std::string SqliteWriter::Run(Write write) {
  std::future<std::string> done;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Job{std::move(write), {}, {}, {}});
    // Taken under the lock, because the writer may move the job away as soon as the lock is
    // released.
    done = queue_.back().done.get_future();
    wake_.notify_one();
  }
  return done.get();
}

void SqliteWriter::Loop() {
  while (true) {
    std::deque<Job> batch;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and every write answered
      // With 600 jobs waiting, this round takes 512 and leaves 88 for the next.
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    CommitBatch(batch);
  }
}

void SqliteWriter::CheckpointLoop() {
  while (true) {
    {
      std::unique_lock lock(mutex_);
      checkpointWake_.wait(lock, [this] { return stopping_ || checkpointDue_; });
      if (stopping_) return;
      // Cleared before the checkpoint, so a commit during it can ask for another.
      checkpointDue_ = false;
    }
    // Passive: neither the writer nor a reader waits; what it cannot fold in now goes next time.
    sqlite3_wal_checkpoint_v2(checkpointDb_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
}

void SqliteWriter::CommitBatch(std::deque<Job>& batch) {
  std::exception_ptr batchError;
  try {
    // Takes the write lock at the start, so a wait for another writer happens before any job has
    // run.
    SqliteStatement::Execute(db_, "BEGIN IMMEDIATE");
    for (Job& job : batch) {
      SqliteStatement::Execute(db_, "SAVEPOINT one_write");
      try {
        job.result = job.write(db_);
      } catch (...) {
        job.error = std::current_exception();
        // ROLLBACK TO undoes the work but keeps the savepoint open, so the RELEASE below is needed
        // on this path too.
        SqliteStatement::Execute(db_, "ROLLBACK TO one_write");
      }
      SqliteStatement::Execute(db_, "RELEASE one_write");
    }
    SqliteStatement::Execute(db_, "COMMIT");
  } catch (...) {
    batchError = std::current_exception();
    // The result is ignored: if BEGIN failed there is no transaction to roll back, and a throw
    // here would leave the callers unanswered.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  // Only now, with the batch on disk (or known lost), does any caller hear back.
  for (Job& job : batch) {
    // A batch error outranks a job's own result, since nothing in the batch was committed.
    if (batchError || job.error)
      job.done.set_exception(batchError ? batchError : job.error);
    else
      job.done.set_value(std::move(job.result));
  }
}
