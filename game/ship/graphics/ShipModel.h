#pragma once
#include <array>
#include <vector>

#include "game/ship/graphics/MeshBuilder.h"

// A ship's geometry before it becomes meshes. The body's submeshes line up with the
// livery's material slots Material0..Material4, then the deck.
struct ShipModel {
  enum Slot { Topsides, Bottom, Superstructure, Funnel, FunnelTop, Deck, SlotCount };

  std::array<MeshBuilder, SlotCount> body;
  MeshBuilder windows;  // its own mesh so "_Emission" can light it at night
  MeshBuilder details;  // pipework, cranes, lifeboats, masts: vertex-coloured
  MeshBuilder cargo;    // containers, shown and hidden with the cargo job
  std::vector<engine::Vector3> funnelTops;  // where the smoke comes out
  engine::Vector3 stern{0};                 // where the wake starts, at the waterline

  MeshBuilder& operator[](Slot slot) { return body[size_t(slot)]; }
};
