// What one ship costs per physics tick: the motion model's Move plus the Bullet step,
// and the land check's four rays among coast boxes. Prints medians in microseconds.
// Run it on purpose; it is not a test.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ship/BoatEngine.h"
#include "game/ship/BoatLoader.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kRuns = 5000;

double MedianMicroseconds(const std::function<void()>& work) {
  std::vector<double> times;
  times.reserve(kRuns);
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
  return times[kRuns / 2];
}

// A ring of coast boxes on the land layer, some within the rays' reach.
void Coastline() {
  for (int i = 0; i < 24; ++i) {
    engine::GameObject* rock = engine::GameObject::Create("Coast");
    rock->SetLayer(engine::LayerMask::NameToLayer("Map"));
    const float angle = float(i) * 0.2618f;
    const float radius = 40.f + float(i % 4) * 60.f;
    rock->transform()->SetPosition(engine::Vector3(radius * std::sin(angle), 0, radius * std::cos(angle)));
    rock->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(20, 10, 20));
  }
}

}  // namespace

int main() {
  engine::Log::SetEcho(false);
  BoatLoader::Ship ship = BoatLoader::Instantiate(BoatName::Container_Ship_3);
  if (!ship) {
    std::puts("ship_bench: the ship did not build; nothing measured");
    return 1;
  }
  ship.engine->InitalizeBoat(ship.visual.get(), UpgradeVisual{}, 0, 0, engine::Vector3(0), -1, -1, QualityLevel::Low, 300);
  ship.engine->ResumeBoat();
  Coastline();
  InputProperties input;
  input.accelerationEngineMainPercent = 1;
  input.turn = 0.5f;
  input.accelerationEngineFrontPercent = 0.2f;

  const double tick = MedianMicroseconds([&] {
    engine::Time::BeginFrame(kStep);
    engine::Time::BeginFixedStep();
    ship.engine->Move(input, 1, false, 1000, 0, 12);
    engine::PhysicsWorld::Get().Step(kStep);
    engine::Time::EndFixedStep();
  });
  DamageManager& hull = *ship.engine->damageManager;
  const double landCheck = MedianMicroseconds([&] { hull.CheckCollisions(*ship.engine->transform(), ship.engine->transform()->forward() * 5.5f); });

  std::printf("ship physics tick (Move + Bullet step), median: %.2f us\n", tick);
  std::printf("land check (4 rays, 24 coast boxes), median:    %.2f us\n", landCheck);
  engine::World::Get().Reset();
  return 0;
}
