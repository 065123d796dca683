#pragma once
#include <string>

#include "engine/resources/FieldVisitor.h"

namespace engine {

// A call a clip makes at a moment of its timeline: the handlers registered under
// `function` on the animated object run with the event's parameters.
struct AnimationEvent {
  float time = 0;
  std::string function{};
  std::string stringParameter{};
  float floatParameter = 0;
  int intParameter = 0;

  void Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("function", function);
    v.Field("string", stringParameter);
    v.Field("float", floatParameter);
    v.Field("int", intParameter);
  }
};

}  // namespace engine
