#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

using RoutineId = uint64_t;

// A timed routine: a C++20 coroutine started with Component::StartCoroutine. It runs
// at once up to its first co_await and is then resumed by the scheduler, once per
// frame after Update, as soon as what it waits for has happened.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
class Routine {
 public:
  struct promise_type {
    std::function<bool()> resumeWhen;  // empty: resume on the next frame
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return bool(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Resumes when its wait condition holds; returns true while the routine is unfinished.
  bool Step();
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Base for the things a routine can co_await.
struct RoutineWait {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

// Waits the given seconds of scaled game time.
struct WaitForSeconds : RoutineWait {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

// Waits the given seconds of real time, unaffected by the time scale.
struct WaitForSecondsRealtime : RoutineWait {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

// Resumes on the next frame.
struct NextFrame : RoutineWait {
  void await_suspend(Routine::Handle h) const;
};

// Resumes on the first frame the condition holds.
struct WaitUntil : RoutineWait {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const { h.promise().resumeWhen = condition; }
};

}  // namespace engine
