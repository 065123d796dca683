#pragma once
#include <string>

#include "engine/resources/FieldVisitor.h"

namespace engine {

// A move to state `to` when `trigger` is set, from state `from` (empty: from any state,
// the state itself included, which restarts it).
struct AnimatorTransition {
  std::string from{};
  std::string trigger{};
  std::string to{};

  void Fields(FieldVisitor& v) {
    v.Field("from", from);
    v.Field("trigger", trigger);
    v.Field("to", to);
  }
};

}  // namespace engine
