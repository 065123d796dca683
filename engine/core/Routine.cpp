/*
 * Advances coroutines: each wait stores a condition in the promise when the routine suspends, and
 * Step polls it before resuming.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

bool Routine::Step() {
  if (Done()) return false;
  auto& wait = handle_.promise().resumeWhen;
  if (wait && !wait()) return true;
  // Cleared before resuming, because the routine's next co_await stores its new condition during
  // resume and a later clear would erase it.
  wait = nullptr;
  handle_.resume();
  return !handle_.done();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  const double due = Time::time() + seconds;
  h.promise().resumeWhen = [due] { return Time::time() >= due; };
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  const double due = Time::unscaledTime() + seconds;
  h.promise().resumeWhen = [due] { return Time::unscaledTime() >= due; };
}

void NextFrame::await_suspend(Routine::Handle h) const {
  const int64_t frame = Time::frameCount();
  h.promise().resumeWhen = [frame] { return Time::frameCount() > frame; };
}

}  // namespace engine
