#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class FieldVisitor;

// A colour ramp over [0, 1] authored as keys, straight between keys and flat beyond the
// ends. No keys evaluate to white.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color = Color::White();
    void Fields(FieldVisitor& visitor);
  };
  std::vector<Key> keys;  // sorted by time

  Color Evaluate(float time) const;
  // False when a key is not finite or the keys are out of order: such a ramp must not reach the renderer.
  bool IsValid() const;
  void Fields(FieldVisitor& visitor);
};

}  // namespace engine
