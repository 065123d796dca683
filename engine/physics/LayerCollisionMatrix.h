#pragma once
#include <cstdint>

namespace engine {

// Which object layers touch which. By default every layer meets every other, except
// "Parking" (berth volumes) and "Clouds" (weather volumes), which only meet "Boat",
// so nothing but the player's ship reaches them.
class LayerCollisionMatrix {
 public:
  static bool Collides(int a, int b);
  static void Set(int a, int b, bool collide);
  // The bits of the layers `layer` meets.
  static uint32_t Mask(int layer);
  // Back to the defaults above.
  static void Reset();
  // Bumped on every change, so the physics world knows to refilter.
  static int version();
};

}  // namespace engine
