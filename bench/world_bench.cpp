// The land of the sea map: the cost of one land check near a coast, of streaming in the tiles
// around a port, and the memory of the whole map drawn. Prints the figures; run it on purpose.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchMeasures.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "game/ship/DamageManager.h"
#include "game/world/terrain/TerrainHeight.h"
#include "game/world/terrain/WorldMapTerrain.h"

namespace {

// Works on its own copy, because nth_element reorders the values, and needs at least one of them.
// With an even count it gives the upper of the two middle values: for 2000 samples, the one at
// sorted index 1000.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Null both when the template can't be loaded and when its instance carries no WorldMapTerrain, so
// the caller has one case to check.
WorldMapTerrain* Terrain(engine::Transform* focus) {
  auto original = engine::Resources::LoadTemplate("WorldMap/WorldMap");
  if (!original) return nullptr;
  auto* terrain = engine::Instantiate(*original)->GetComponent<WorldMapTerrain>();
  if (terrain) terrain->SetFocus(focus);
  return terrain;
}

}  // namespace

int main() {
  engine::Log::SetEcho(false);
  const long startKb = StatusKb("VmRSS");
  auto start = Clock::now();
  // Asked for before the ship and the terrain exist, so that its cost is timed apart from the
  // streaming. The memory reading above comes earlier still, which puts the field into the "since
  // start" figure.
  TerrainHeight::Get();
  const double fieldMs = MsSince(start);

  // Off Palermo, 20 units clear of the coast, bow to the shore.
  engine::GameObject* ship = engine::GameObject::Create("Ship");
  ship->transform()->SetPosition({-1842.6f, 0, 185.6f});
  ship->transform()->SetRotation(engine::EulerToQuaternion({0, 190, 0}));
  WorldMapTerrain* terrain = Terrain(ship->transform());
  if (!terrain) {
    std::puts("world_bench: no WorldMap/WorldMap template; nothing measured");
    return 1;
  }

  // Streaming as the game does it, a bounded share per frame.
  double worstFrameMs = 0;
  int frames = 0;
  start = Clock::now();
  // Starting from -1 makes at least one frame run. The loop ends after the first frame that adds
  // no tile, and that idle frame is counted too: a count going 0, 4, 8, 8 gives 3 frames. The
  // limit of 200 ends a run that never settles.
  for (int loaded = -1; loaded != terrain->LoadedCount() && frames < 200; ++frames) {
    loaded = terrain->LoadedCount();
    const auto frameStart = Clock::now();
    engine::GameLoop::Frame(1 / 60.f);
    worstFrameMs = std::max(worstFrameMs, MsSince(frameStart));
  }
  const double streamMs = MsSince(start);
  // Read now, because loading the whole map below raises the count that the last line prints.
  const int portTiles = terrain->LoadedCount(), colliders = terrain->ColliderCount();

  DamageManager damage;
  damage.Initialize(100, 300);
  std::vector<double> checks;
  for (int i = 0; i < 2000; ++i) {
    const auto t = Clock::now();
    damage.CheckCollisions(*ship->transform(), ship->transform()->forward() * 2.8f);
    // Each check is timed on its own and in microseconds, as MsSince would give milliseconds. The
    // median then keeps a few interrupted samples from shifting the figure.
    checks.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
  }
  // One more check, untimed and with a zero vector, whose result only supplies the front power and
  // distance printed beside the median.
  const InputLimitation limits = damage.CheckCollisions(*ship->transform(), engine::Vector3(0));

  // Taken with the port's tiles already in, so the first memory difference covers only what
  // loading the rest of the map adds.
  const long beforeAllKb = StatusKb("VmRSS");
  start = Clock::now();
  terrain->LoadAllForTests();
  // A frame is run before the clock and the memory are read, so what it does with the new tiles
  // counts in both figures.
  engine::GameLoop::Frame(1 / 60.f);
  const double allMs = MsSince(start);
  const long allKb = StatusKb("VmRSS");

  std::printf("height field (distance transform of the land mask): %.1f ms\n", fieldMs);
  std::printf("stream in around Palermo: %d tiles (%d with colliders) in %.1f ms over %d frames, worst frame %.1f ms\n",
              portTiles, colliders, streamMs, frames, worstFrameMs);
  std::printf("land check (4 rays, 300 units) near the coast: median %.1f us (front power %.2f, %.0f units to land)\n",
              Median(checks), limits.frontPower, limits.distanceToLand);
  std::printf("whole map drawn: %d tiles in %.0f ms, RSS +%.1f MB (+%.1f MB since start, with the height field)\n",
              terrain->LoadedCount(), allMs, (allKb - beforeAllKb) / 1024.0, (allKb - startKb) / 1024.0);
  engine::GameLoop::Shutdown();
  return 0;
}
