/*
 * Computes the height of the land at any point from its distance to the coast and layered noise.
 * The constructor turns the land mask into a grid of coast distances, DistanceToCoast interpolates
 * that grid, and HeightAt shapes shore, hills and ridges from the result. The noise depends on
 * position and fixed seeds alone, so a point has the same height whichever tile asks for it.
 */
#include "game/world/terrain/TerrainHeight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/world/terrain/LandMask.h"

namespace {

constexpr double kSteps = 8;  // stored steps of coast distance per unit

// Squared distance transform of one line (Felzenszwalb and Huttenlocher).
void Transform1D(const std::vector<double>& f, int n, std::vector<double>& d, std::vector<int>& v,
                 std::vector<double>& z) {
  // v lists the parabolas on the lower envelope and z the borders between them: v[k] is lowest
  // from z[k] to z[k + 1]. That takes one more border than there are parabolas, hence n + 1
  // entries in z.
  const double inf = std::numeric_limits<double>::infinity();
  int k = 0;
  v[0] = 0;
  z[0] = -inf;
  z[1] = inf;
  for (int q = 1; q < n; ++q) {
    double s = 0;
    for (;;) {
      const int p = v[size_t(k)];
      // Where the parabolas of q and p cross: f = 0 at p = 0 and f = 9 at q = 3 give (9 + 9 - 0) /
      // 6 = 3.
      s = (f[size_t(q)] + double(q) * q - (f[size_t(p)] + double(p) * p)) / (2.0 * q - 2.0 * p);
      // A crossing at or before the last parabola's own border means it is lowest nowhere, so it
      // is dropped and q is tried against the one before.
      if (s <= z[size_t(k)] && --k >= 0) continue;
      break;
    }
    ++k;
    v[size_t(k)] = q;
    z[size_t(k)] = s;
    z[size_t(k) + 1] = inf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[size_t(k) + 1] < q) ++k;
    const double offset = q - v[size_t(k)];
    d[size_t(q)] = offset * offset + f[size_t(v[size_t(k)])];
  }
}

double Smoothstep(double e0, double e1, double value) {
  const double t = std::clamp((value - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double Hash(int64_t ix, int64_t iz, int seed) {
  uint32_t h = uint32_t(ix * 374761393LL + iz * 668265263LL + int64_t(seed) * 144665LL);
  h = (h ^ (h >> 13)) * 1274126177u;
  return double(h ^ (h >> 16)) / 4294967295.0;
}

double ValueNoise(double x, double z, int seed) {
  const double fx0 = std::floor(x), fz0 = std::floor(z);
  const auto fade = [](double t) { return t * t * (3 - 2 * t); };
  // Fading the fractions flattens the slope at the lattice lines, so neighbouring squares meet
  // without a crease.
  const double fx = fade(x - fx0), fz = fade(z - fz0);
  const auto ix = int64_t(fx0), iz = int64_t(fz0);
  const double a = Hash(ix, iz, seed), b = Hash(ix + 1, iz, seed);
  const double c = Hash(ix, iz + 1, seed), d = Hash(ix + 1, iz + 1, seed);
  const double south = a + (b - a) * fx, north = c + (d - c) * fx;
  return south + (north - south) * fz;
}

}  // namespace

TerrainHeight::TerrainHeight(const LandMask& mask) {
  // The grid then stays empty, which DistanceToCoast reports as 0 and HeightAt as sea level
  // everywhere.
  if (!mask.IsLoaded()) return;
  columns_ = mask.columns();
  rows_ = mask.rows();
  cell_ = mask.cellSize();
  const size_t count = size_t(columns_) * size_t(rows_);
  // Squared cell distances are whole numbers well inside a float's exact range.
  std::vector<float> grid(count);
  // Land starts at a huge but finite value: with infinity, the crossing of two land cells would be
  // NaN.
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) grid[size_t(r) * size_t(columns_) + size_t(c)] = mask.LandCell(c, r) ? 1e12f : 0;
  const auto n = static_cast<size_t>(std::max(columns_, rows_));
  std::vector<double> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  // Columns first, then rows over their result, adds up to the true squared distance: water 3
  // cells down and 4 across gives 9 + 16 = 25.
  for (int c = 0; c < columns_; ++c) {
    for (int r = 0; r < rows_; ++r) f[size_t(r)] = grid[size_t(r) * size_t(columns_) + size_t(c)];
    Transform1D(f, rows_, d, v, z);
    for (int r = 0; r < rows_; ++r) grid[size_t(r) * size_t(columns_) + size_t(c)] = float(d[size_t(r)]);
  }
  // With 20-unit cells, a land cell two cells from water stores (2 - 0.5) * 20 * 8 = 240, read
  // back as 30 units. Water comes out negative and clamps to 0.
  coastDistance_.resize(count);
  for (int r = 0; r < rows_; ++r) {
    const size_t row = size_t(r) * size_t(columns_);
    std::copy_n(grid.begin() + std::ptrdiff_t(row), columns_, f.begin());
    Transform1D(f, columns_, d, v, z);
    // A land cell's centre lies about half a cell inland of the coast that bounds it.
    for (int c = 0; c < columns_; ++c)
      coastDistance_[row + size_t(c)] = uint16_t(
          std::lround(std::clamp((std::sqrt(d[size_t(c)]) - 0.5) * cell_ * kSteps, 0.0, 65535.0)));
  }
}

const TerrainHeight& TerrainHeight::Get() {
  static const TerrainHeight shared(LandMask::Get());
  return shared;
}

float TerrainHeight::DistanceToCoast(float x, float z) const {
  if (coastDistance_.empty()) return 0;
  // Distances belong to cell centres, hence the half cell: 30 units from the west edge with
  // 20-unit cells gives 30 / 20 - 0.5 = 1, the centre of column 1. Points off the map take the
  // value at its edge.
  const double fc = std::clamp((x - LandMask::kMinX) / cell_ - 0.5, 0.0, double(columns_ - 1));
  const double fr = std::clamp((LandMask::kMaxZ - z) / cell_ - 0.5, 0.0, double(rows_ - 1));
  // Stopping one short of the last cell keeps c + 1 and r + 1 inside the grid; at the far edge tx
  // or tz reaches 1 instead.
  const int c = std::min(columns_ - 2, int(fc)), r = std::min(rows_ - 2, int(fr));
  const double tx = fc - c, tz = fr - r;
  const auto at = [&](int cc, int rr) {
    return double(coastDistance_[size_t(rr) * size_t(columns_) + size_t(cc)]) / kSteps;
  };
  const double top = at(c, r) * (1 - tx) + at(c + 1, r) * tx;
  const double bottom = at(c, r + 1) * (1 - tx) + at(c + 1, r + 1) * tx;
  return float(top * (1 - tz) + bottom * tz);
}

double TerrainHeight::Fbm(double x, double z, double wavelength, int seed) {
  double sum = 0, amplitude = 0.5, norm = 0, frequency = 1 / wavelength;
  for (int octave = 0; octave < 4; ++octave) {
    sum += amplitude * ValueNoise(x * frequency, z * frequency, seed + octave * 17);
    norm += amplitude;
    amplitude *= 0.5;
    // A factor slightly off 2 keeps the octaves' lattices from lining up.
    frequency *= 2.03;
  }
  return sum / norm;
}

// Noise up to 0.56 is all beach, from 0.66 all cliff, and 0.61 gives an even half.
float TerrainHeight::CliffShare(float x, float z) { return float(Smoothstep(0.56, 0.66, Fbm(x, z, 2200, 7))); }

float TerrainHeight::HeightAt(float x, float z) const {
  const double d = DistanceToCoast(x, z);
  if (d <= 0) return 0;
  const double cliff = CliffShare(x, z);
  const double mountains = 30 + 130 * std::pow(Fbm(x, z, 5000, 3), 1.4);
  const double beachWidth = 70 * (1 - cliff);
  // The hills rise quickly and then level off: 380 units behind the beach they have about 63% of
  // their full height.
  const double hills = mountains * (1 - std::exp(-std::max(0.0, d - beachWidth) / 380));
  // The added 1 keeps the range from being empty where a full cliff leaves no beach.
  const double beach = 2.5 * Smoothstep(0, beachWidth + 1, d);
  const double cliffFace = (14 + 22 * Fbm(x, z, 900, 11)) * Smoothstep(0, 45, d);
  // Rolling hills plus sharper ridges, both fading out toward the shore.
  const double inland = Smoothstep(40, 320, d);
  const double rolling = (Fbm(x, z, 350, 5) - 0.5) * 34;
  // Noise of 0.5 makes a crest of +11, and 0 or 1 a trough of -11. The folded noise gives the
  // crest its sharp edge.
  const double ridges = (1 - std::abs(2 * Fbm(x, z, 260, 13) - 1)) * 22 - 11;
  return float(std::max(0.3, beach * (1 - cliff) + cliffFace * cliff + hills + (rolling + ridges) * inland));
}
