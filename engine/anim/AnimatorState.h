#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorCurve.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

// A state of an animator and its clip. A one-shot state lasts `duration` seconds (0: up
// to its last key or event) and then moves on to `next`, or holds its last pose when
// there is none; a looping state repeats until a trigger or Play leaves it.
struct AnimatorState {
  std::string name{};
  float duration = 0;
  bool loop = false;
  std::string next{};
  std::vector<AnimatorCurve> curves{};
  std::vector<AnimationEvent> events{};

  void Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("next", next);
    v.Field("curves", curves);
    v.Field("events", events);
  }

  float Length() const {
    if (duration > 0) return duration;
    float last = 0;
    for (const AnimatorCurve& c : curves) last = std::max(last, c.EndTime());
    for (const AnimationEvent& e : events) last = std::max(last, e.time);
    return last;
  }
};

}  // namespace engine
