#pragma once
#include <cstdint>
#include <vector>

class LandMask;

// The height of the land anywhere on the sea map, shaped like the map tool's tile corners: zero on
// the coast, beaches or cliffs by the shore, hills, ridges and mountains further inland. Lets the
// game draw the land finer and with more relief than the tiles store it.
class TerrainHeight {
 public:
  explicit TerrainHeight(const LandMask& mask);
  // The shared field over LandMask::Get(), built on first use.
  static const TerrainHeight& Get();

  // WorldMap local units; 0 on water and on the coast.
  float HeightAt(float x, float z) const;
  float DistanceToCoast(float x, float z) const;
  // 0 to 1: how much of a cliff the shore near (x, z) is.
  static float CliffShare(float x, float z);

 private:
  static double Fbm(double x, double z, double wavelength, int seed);

  int columns_ = 0;
  int rows_ = 0;
  float cell_ = 20;
  // Per mask cell, eighths of a unit inland of the coast (0 on water), capped where the
  // relief has long stopped changing: half the memory of floats, finer than the cell.
  std::vector<uint16_t> coastDistance_;
};
