#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

// A fixed set of database connections shared by the service's threads: a call leases
// one for its length, waiting while all are out. The pool closes them on destruction.
template <class Connection>
class ConnectionPool {
 public:
  using Close = std::function<void(Connection*)>;

  class Lease {
   public:
    explicit Lease(ConnectionPool& pool) : pool_(pool) {
      std::unique_lock lock(pool_.mutex_);
      pool_.released_.wait(lock, [this] { return !pool_.idle_.empty(); });
      connection_ = pool_.idle_.back();
      pool_.idle_.pop_back();
    }
    ~Lease() {
      std::lock_guard lock(pool_.mutex_);
      pool_.idle_.push_back(connection_);
      pool_.released_.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection* get() const { return connection_; }

   private:
    ConnectionPool& pool_;
    Connection* connection_ = nullptr;
  };

  explicit ConnectionPool(Close close) : close_(std::move(close)) {}
  ~ConnectionPool() {
    for (Connection* connection : all_) close_(connection);
  }
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  // Before any lease is taken.
  void Add(Connection* connection) {
    all_.push_back(connection);
    idle_.push_back(connection);
  }
  Connection* any() const { return all_.front(); }

 private:
  Close close_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<Connection*> idle_, all_;
};
