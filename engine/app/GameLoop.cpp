#include "engine/app/GameLoop.h"

#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WebRequest.h"

namespace engine {
namespace {

std::map<GameLoop::Stage, std::vector<std::function<void()>>>& Stages() {
  static std::map<GameLoop::Stage, std::vector<std::function<void()>>> stages;
  return stages;
}

// At most this many physics steps per frame, so a slow frame can't snowball.
constexpr int kMaxFixedSteps = 20;

}  // namespace

void GameLoop::AddStage(Stage stage, std::function<void()> work) { Stages()[stage].push_back(std::move(work)); }

void GameLoop::RunStage(Stage stage) {
  for (auto& work : Stages()[stage]) work();
}

void GameLoop::Frame(float unscaledDelta) {
  World& world = World::Get();
  Time::BeginFrame(unscaledDelta);
  WebRequest::PumpCompletions();
  RunStage(Stage::Input);
  world.RunStarts();
  int steps = 0;
  for (; steps < kMaxFixedSteps && Time::fixedTime() + Time::fixedDeltaTime() <= Time::time() + 1e-9; ++steps) {
    Time::BeginFixedStep();
    world.FixedUpdate();
    RunStage(Stage::PhysicsStep);
    Time::EndFixedStep();
  }
  // Time the cap left unstepped is dropped, or every later frame would run the maximum too.
  if (steps == kMaxFixedSteps) Time::DropFixedBacklog();
  world.Update();
  world.RunRoutines();
  world.LateUpdate();
  RunStage(Stage::Animation);
  RunStage(Stage::Render);
  world.EndOfFrame();
  RunStage(Stage::EndOfFrame);
}

void GameLoop::Shutdown() {
  World& world = World::Get();
  world.ApplicationQuit();
  PlayerPrefs::Save();
  WebRequest::Shutdown();
  world.Reset();
  AudioDevice::Shutdown();
}

}  // namespace engine
