// Ports: UpdatePorts over the 31 places, and the memory of every place loaded at High detail.
// Run: build/<you>/bench/port_bench   (prints figures; a whole-frame figure is still to come)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/resources/ResourcePath.h"
#include "game/world/ports/PortsManager.h"

namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

PortsManager& Ports() {
  static PortsManager* ports = [] {
    engine::ResourcePath::SetRoot(MN_DEFAULT_ASSETS_DIR);
    engine::SceneManager::LoadSceneNow("PortView");
    auto* manager = engine::GameObject::Create("Voyage")->AddComponent<PortsManager>();
    manager->qualityOverride = QualityLevel::High;
    manager->Initialize(engine::GameObject::Create("WorldMap")->transform(), nullptr);
    return manager;
  }();
  return *ports;
}

void BM_UpdatePorts(benchmark::State& state) {
  PortsManager& ports = Ports();
  float x = 0;
  for (auto _ : state) {
    ports.UpdatePorts({x, 0, 0});
    x = x > 1000 ? 0 : x + 7;
  }
}
BENCHMARK(BM_UpdatePorts)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void AllPlacesLoaded() {
  PortsManager& ports = Ports();
  const long before = ResidentKb();
  ports.distanceToHidePort = 1e9f;  // keep each place once it is in
  for (const ReferencePoint& place : ports.GetAllPorts()) {
    ports.UpdatePorts(ports.GetParkingTransform(place.name)->position());
    engine::GameLoop::Frame(1 / 60.f);
  }
  int loaded = 0;
  for (const ReferencePoint& place : ports.GetAllPorts()) loaded += ports.IsLoaded(place.name);
  std::printf("places loaded: %d, resident memory added: %.1f MB\n", loaded, (ResidentKb() - before) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  AllPlacesLoaded();
  return 0;
}
