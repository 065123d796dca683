// Ports: UpdatePorts over the 31 places, the memory of every place loaded at High detail, and a
// 1280x720 frame of Barcelona from a ship's deck at Medium quality.
// Run: LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen build/<you>/bench/port_bench   (prints figures)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BenchMeasures.h"
#include "engine/app/GLWindow.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "game/world/ports/PortsManager.h"
#include "game/world/terrain/WorldMapTerrain.h"

namespace {

// The manager is built once, on the first call, and shared by BM_UpdatePorts and AllPlacesLoaded,
// so places the benchmark brought in are still there for the memory figure. DeckFrame builds a
// manager of its own, but it never sets the asset root and relies on the SetRoot call made here.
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
    // The viewpoint goes 0, 7, 14 and so on up to 1001, the first value above 1000, and then back
    // to 0: 144 positions in a cycle. No frame is run in between, so the time is that of the call
    // alone.
    ports.UpdatePorts({x, 0, 0});
    x = x > 1000 ? 0 : x + 7;
  }
}
BENCHMARK(BM_UpdatePorts)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void AllPlacesLoaded() {
  PortsManager& ports = Ports();
  // Taken after Ports(), so the scene and the manager are not counted as memory of the places.
  const long before = StatusKb("VmRSS");
  ports.distanceToHidePort = 1e9f;  // keep each place once it is in
  for (const ReferencePoint& place : ports.GetAllPorts()) {
    // Standing at a place's own berth brings it within reach; a single frame then runs before the
    // next place.
    ports.UpdatePorts(ports.GetParkingTransform(place.name)->position());
    engine::GameLoop::Frame(1 / 60.f);
  }
  int loaded = 0;
  // IsLoaded adds 0 or 1. The count is printed beside the memory because the figure covers only
  // the places that really came in.
  for (const ReferencePoint& place : ports.GetAllPorts()) loaded += ports.IsLoaded(place.name);
  // The counters are in kB, and 1024.0 keeps the fraction: 1536 kB more prints as 1.5 MB.
  std::printf("places loaded: %d, resident memory added: %.1f MB\n", loaded, (StatusKb("VmRSS") - before) / 1024.0);
}

long PortTriangles(const PortsManager& ports, AllPorts place) {
  // Counts what is placed, not what is stored: two filters sharing a mesh of 300 indices give 200
  // triangles. A filter without a mesh adds nothing.
  long triangles = 0;
  for (engine::MeshFilter* filter : ports.GetPortTransform(place)->gameObject()->GetComponentsInChildren<engine::MeshFilter>(true))
    if (const auto& mesh = filter->sharedMesh()) triangles += long(mesh->indices.size() / 3);
  return triangles;
}

// Median and 95th percentile of whole frames, drawn to the end.
std::pair<double, double> FrameMs(double copyMs) {
  std::vector<double> frames;
  for (int i = 0; i < 120; ++i) {
    const auto t = Clock::now();
    engine::GameLoop::Frame(1 / 60.f);
    engine::Renderer::ReadPixels();
    // The copy time is an estimate made beforehand, so a quick frame could come out negative
    // without the clamp. With a copy of 1.5 ms, a reading of 9 ms counts as 7.5 and one of 1.2 as
    // 0.
    frames.push_back(std::max(0.0, MsSince(t) - copyMs));
  }
  return {Percentile(frames, 0.5), Percentile(frames, 0.95)};
}

// The figure a player feels: the harbour in view from the deck, sea, sky and land included.
void DeckFrame() {
  constexpr int kWidth = 1280, kHeight = 720;
  engine::Screen::SetSize(kWidth, kHeight);
  auto window = engine::GLWindow::Open({.title = "bench", .width = kWidth, .height = kHeight, .offscreen = true});
  if (!window || !engine::Renderer::Init(engine::RenderBackend::OpenGL)) {
    std::puts("deck frame: no offscreen GL context; nothing measured");
    return;
  }
  engine::QualitySettings::SetQualityLevel(int(QualityLevel::Medium));
  engine::SceneManager::LoadSceneNow("PortView");
  const auto worldMap = engine::Resources::LoadTemplate("WorldMap/WorldMap");
  // Without the template an empty object stands in for the map. The terrain lookup below then
  // finds nothing and the frame is measured without land.
  engine::GameObject* map = worldMap ? engine::Instantiate(*worldMap) : engine::GameObject::Create("WorldMap");
  auto* ports = engine::GameObject::Create("Voyage")->AddComponent<PortsManager>();
  ports->qualityOverride = QualityLevel::Medium;
  ports->Initialize(map->transform(), nullptr);
  const AllPorts place = AllPorts::Barcelona;
  engine::Transform* berth = ports->GetParkingTransform(place);
  ports->UpdatePorts(berth->position());
  engine::Transform& eye = *engine::Camera::main()->transform();
  eye.SetPosition(ports->GetStartTransform(place)->position() + engine::Vector3(0, 2, 0));
  eye.LookAt(berth->position() + engine::Vector3(0, 1.5f, 0));
  // From here on every Frame call also draws. The sizes are compile-time constants, so the lambda
  // captures nothing.
  engine::GameLoop::AddStage(engine::GameLoop::Stage::Render, [] { engine::Renderer::RenderFrame(kWidth, kHeight); });
  // These frames and LoadNow come before any timing, so that loading the port and the land does
  // not show up in the percentiles.
  for (int i = 0; i < 3; ++i) engine::GameLoop::Frame(1 / 60.f);
  if (auto* terrain = map->GetComponent<WorldMapTerrain>()) terrain->LoadNow();
  for (int i = 0; i < 30; ++i) engine::GameLoop::Frame(1 / 60.f);
  engine::Renderer::ReadPixels();

  // ReadPixels waits for the GPU; its own copy is timed alone and taken off each frame.
  const double copyMs = ReadbackMs();
  const auto [median, p95] = FrameMs(copyMs);
  // The stats and the triangle count have to be read before DestoryPort, while the last frame
  // drawn still had the port in it.
  const engine::RenderStats stats = engine::Renderer::stats();
  const long triangles = PortTriangles(*ports, place);
  ports->DestoryPort(place);
  // The camera and the scene are otherwise unchanged, so the difference between the two medians is
  // the cost of the port: 12 ms against 9 ms would make it 3 ms.
  const auto [bareMedian, bareP95] = FrameMs(copyMs);
  std::printf("deck frame 1280x720, Medium, Barcelona: median %.1f ms, 95th percentile %.1f ms (%d draw calls, %d culled "
              "by view, %d by distance; %ld triangles in the port); without the port's buildings %.1f / %.1f ms\n",
              median, p95, stats.drawCalls, stats.culledByFrustum, stats.culledByDistance, triangles, bareMedian,
              bareP95);
  engine::GameLoop::Shutdown();
  engine::Renderer::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  AllPlacesLoaded();
  engine::Log::SetEcho(false);
  DeckFrame();
  return 0;
}
