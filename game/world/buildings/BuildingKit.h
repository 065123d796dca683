#pragma once
#include "game/ship/graphics/MeshBuilder.h"

// Shapes shared by the harbour, town and rig pieces. Colours carry the glow mask in
// alpha: walls 0, windows and lamps 1, so only they light up at night.
class BuildingKit {
 public:
  using Vector3 = engine::Vector3;

  static void Paint(MeshBuilder& b, float r, float g, float bl) { b.color = {r, g, bl, 0}; }
  static void Lamp(MeshBuilder& b, float r, float g, float bl) { b.color = {r, g, bl, 1}; }
  // Rows of lit-at-night windows on the four walls of a box standing on y = base.
  static void Windows(MeshBuilder& b, const Vector3& center, const Vector3& size, float base, int floors,
                      float spacing);
  // A gable roof along x over a box of the given footprint, from y = eaves up by `rise`.
  static void GableRoof(MeshBuilder& b, const Vector3& center, float width, float depth, float eaves, float rise);
  // An upright cylinder from y0 to y1 (tanks, towers, legs).
  static void Cylinder(MeshBuilder& b, const Vector3& base, float radius, float height, int sides = 14);
  static void Dome(MeshBuilder& b, const Vector3& base, float radius, int rings = 5, int sides = 16);
  static void Cone(MeshBuilder& b, const Vector3& base, float radius, float height, int sides = 12);
};
