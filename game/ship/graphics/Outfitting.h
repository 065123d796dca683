#pragma once
#include "game/ship/graphics/ShipModel.h"

// Pieces every kind of ship is fitted with: deckhouses with their window bands,
// funnels, bridge wings, lifeboats and masts.
class Outfitting {
 public:
  using Vector3 = engine::Vector3;

  struct Deckhouse {
    float aft, fore;   // z of its ends
    float halfWidth;
    float base, height;
    bool frontWindows = true;
  };
  // A block of the superstructure with a band of windows along its sides (and front).
  static void House(ShipModel& model, const Deckhouse& house);
  // A funnel standing at `base`, leaning aft by `rake` per unit of height; its top
  // fifth gets the funnel-top colour. Records where its smoke comes out.
  static void Funnel(ShipModel& model, const Vector3& base, const Vector3& size, float rake);
  // The open wings either side of the bridge, reaching out to `reach` from the centre line.
  static void BridgeWings(ShipModel& model, float z, float y, float reach, float depth);
  static void Lifeboat(MeshBuilder& details, const Vector3& center, float length, float width,
                       const engine::Color& hull = {0.98f, 0.45f, 0.08f, 1});
  static void Mast(MeshBuilder& details, const Vector3& base, float height, float radius);
};
