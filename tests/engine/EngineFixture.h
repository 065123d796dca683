#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LifecycleProbe.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

// Every engine test starts and ends with an empty world at time zero and an empty log.
// Probes write to `log`, which outlives the world the fixture tears down.
class EngineFixture : public testing::Test {
 protected:
  void SetUp() override { ResetEngine(); }
  void TearDown() override { ResetEngine(); }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::GameLoop::Frame(1 / 60.f);
  }
  LifecycleProbe* Probe(engine::GameObject* object, const std::string& label, LifecycleProbe::Actions actions = {}) {
    return object->AddComponent<LifecycleProbe>(log, label, std::move(actions));
  }
  // How often the probes wrote this line.
  int Heard(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }

  // The logged errors, one a line, for failure messages.
  static std::string Errors() {
    std::string out;
    for (const auto& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Error) out += line.text + "\n";
    return out;
  }

  std::vector<std::string> log;

 private:
  static void ResetEngine() {
    engine::World::Get().Reset();
    engine::Time::Reset();
    engine::Log::Clear();
  }
};
