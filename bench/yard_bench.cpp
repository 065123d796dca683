// The ship yard's browse: each ship of the list put on the harbour water in turn, as the
// yard's arrows do, drawn at 1280x720. For every switch: the frames until the new ship is
// on show and the slowest of them (game tick and drawing), first visits and revisits.
// Run: LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen build/<you>/bench/yard_bench
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchMeasures.h"
#include "engine/app/GLWindow.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "game/harbor/HarborManager.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct FrameMs {
  double tick = 0, whole = 0;
};

// The game's tick alone (where a ship is built) and with the frame drawn to the end.
FrameMs TimedFrame() {
  const auto t = Clock::now();
  engine::GameLoop::Frame(1 / 60.f);
  const double tick = MsSince(t);
  engine::Renderer::DrawFrame(kWidth, kHeight);
  engine::Renderer::ReadPixels();
  return {tick, MsSince(t)};
}

bool OnShow(const HarborManager& harbor, BoatName boat) {
  return harbor.boatObject && harbor.boatObject->name() == EnumName(boat);
}

struct Switch {
  int frames = 0;
  double worstTick = 0, worstWhole = 0;
};

Switch ShowShip(HarborManager& harbor, BoatName boat) {
  harbor.InstantiateBoat(boat, false);
  Switch s;
  // Drawn frames up to the first with the new ship (1: the next frame), then the rest
  // of the replacement (lights, framing).
  while (s.frames < 120 && !OnShow(harbor, boat)) {
    const FrameMs f = TimedFrame();
    s.worstTick = std::max(s.worstTick, f.tick);
    s.worstWhole = std::max(s.worstWhole, f.whole);
    ++s.frames;
  }
  while (harbor.instantiateRun) {
    const FrameMs f = TimedFrame();
    s.worstTick = std::max(s.worstTick, f.tick);
    s.worstWhole = std::max(s.worstWhole, f.whole);
  }
  return s;
}

void Pass(HarborManager& harbor, const char* name) {
  std::vector<double> ticks, wholes;
  int maxFrames = 0;
  for (int i = 0; i < EnumCount<BoatName>(); ++i) {
    const Switch s = ShowShip(harbor, BoatName(i));
    ticks.push_back(s.worstTick);
    wholes.push_back(s.worstWhole);
    maxFrames = std::max(maxFrames, s.frames);
    for (int settle = 0; settle < 10; ++settle) TimedFrame();
  }
  std::vector<double> steadyTicks, steadyWholes;
  for (int i = 0; i < 60; ++i) {
    const FrameMs f = TimedFrame();
    steadyTicks.push_back(f.tick);
    steadyWholes.push_back(f.whole);
  }
  std::printf("%-11s: the new ship drawn by frame %d; slowest tick of a switch median %.1f ms, worst %.1f ms; "
              "slowest whole frame median %.1f ms, worst %.1f ms (steady harbour: tick %.1f ms, frame %.1f ms)\n",
              name, maxFrames, Percentile(ticks, 0.5), Percentile(ticks, 1.0), Percentile(wholes, 0.5),
              Percentile(wholes, 1.0), Percentile(steadyTicks, 0.5), Percentile(steadyWholes, 0.5));
}

}  // namespace

int main() {
  engine::Log::SetEcho(false);
  char folder[] = "/tmp/marenostrum-yard-XXXXXX";
  engine::Application::SetPersistentDataPath(mkdtemp(folder));
  engine::Screen::SetSize(kWidth, kHeight);
  auto window = engine::GLWindow::Open({.title = "bench", .width = kWidth, .height = kHeight, .offscreen = true});
  if (!window || !engine::Renderer::Init(engine::RenderBackend::OpenGL)) {
    std::puts("yard_bench: no offscreen GL context; nothing measured");
    return 0;
  }
  engine::SceneManager::LoadSceneNow("MainScene");
  for (int i = 0; i < 1200 && !(HarborManager::Instance() && HarborManager::Instance()->boatObject); ++i)
    TimedFrame();
  HarborManager* harbor = HarborManager::Instance();
  if (!harbor) {
    std::puts("yard_bench: no harbour came up; nothing measured");
    return 1;
  }
  for (int i = 0; i < 120; ++i) TimedFrame();
  Pass(*harbor, "first visit");
  Pass(*harbor, "revisit");
  engine::GameLoop::Shutdown();
  engine::Renderer::Shutdown();
  return 0;
}
