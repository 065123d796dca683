/*
 * Holds which of 32 layers meet as one bit mask per layer, where bit b of row a stands for the
 * pair a and b. Writers change both mirrored bits, so the table stays symmetric. Each write also
 * raises a version, which callers compare with a remembered one to notice changes.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <array>

#include "engine/core/LayerMask.h"

namespace engine {
namespace {

struct Matrix {
  std::array<uint32_t, 32> rows{};
  int version = 0;
};

bool Valid(int layer) { return layer >= 0 && layer < 32; }

void Fill(Matrix& m) {
  m.rows.fill(~0u);
  const int boat = LayerMask::NameToLayer("Boat");
  for (const char* name : {"Parking", "Clouds"}) {
    const int only = LayerMask::NameToLayer(name);
    for (int other = 0; other < 32; ++other) {
      if (other == boat) continue;
      // When other equals only, the layer loses its own bit too, so two berth volumes do not meet.
      m.rows[size_t(only)] &= ~(1u << other);
      m.rows[size_t(other)] &= ~(1u << only);
    }
  }
  // Counts on instead of restarting, so a reset shows as a change.
  ++m.version;
}

Matrix& Get() {
  static Matrix matrix = [] {
    Matrix m;
    Fill(m);
    return m;
  }();
  return matrix;
}

}  // namespace

bool LayerCollisionMatrix::Collides(int a, int b) {
  return Valid(a) && Valid(b) && (Get().rows[size_t(a)] >> b & 1u);
}

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
  if (!Valid(a) || !Valid(b)) return;
  Matrix& m = Get();
  const uint32_t bitA = 1u << a, bitB = 1u << b;
  m.rows[size_t(a)] = collide ? m.rows[size_t(a)] | bitB : m.rows[size_t(a)] & ~bitB;
  m.rows[size_t(b)] = collide ? m.rows[size_t(b)] | bitA : m.rows[size_t(b)] & ~bitA;
  ++m.version;
}

uint32_t LayerCollisionMatrix::Mask(int layer) { return Valid(layer) ? Get().rows[size_t(layer)] : 0; }

void LayerCollisionMatrix::Reset() { Fill(Get()); }

int LayerCollisionMatrix::version() { return Get().version; }

}  // namespace engine
