#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/ship/BoatEngine.h"
#include "game/ship/BoatLoader.h"
#include "game/ship/BoatVisual.h"
#include "support/GameFixture.h"

// The real game booted and one real ship on the water at the origin, heading north,
// stepped one physics tick at a time as the voyage steps it, its routines (the land
// check) run after each.
class ShipFixture : public GameFixture {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override {
    GameFixture::SetUp();
    Boot();
  }

  // Builds the ship; `tune` may change its handling before it is initialised.
  BoatEngine& Launch(BoatName name = BoatName::Tanker_Ship_0, float fuel = -1, float life = -1,
                     void (*tune)(BoatProperties&) = nullptr, const engine::Vector3& at = engine::Vector3(0),
                     float heading = 0) {
    ship = BoatLoader::Instantiate(name, at, engine::EulerToQuaternion(engine::Vector3(0, heading, 0)));
    if (!ship) throw std::runtime_error("ship templates did not build");
    if (tune) tune(ship.engine->boatProperties);
    ship.engine->InitalizeBoat(ship.visual.get(), UpgradeVisual{}, 0, 0, engine::Vector3(0), fuel, life,
                               QualityLevel::Low, 300);
    ship.engine->ResumeBoat();
    return *ship.engine;
  }

  // The fleet's round figures: full ahead 10000 RPM above idle, 4000 astern, a quick
  // spool-up (5 s) and a slow spool-down (10 s) so the two rates tell apart.
  static void RoundFigures(BoatProperties& p) {
    p.maxEngineRPM = 10000;
    p.maxReverseEngineRPM = 4000;
    p.engineAccelerationTime = 5;
    p.engineDecreaseTime = 10;
  }

  void Tick(const InputProperties& input) {
    engine::Time::BeginFrame(kStep);
    engine::Time::BeginFixedStep();
    ship.engine->Move(input, 1, false, 1000, 0, 12);
    engine::PhysicsWorld::Get().Step(kStep);
    engine::Time::EndFixedStep();
    engine::World::Get().RunRoutines();
  }
  void Ticks(const InputProperties& input, float seconds) {
    for (float t = 0; t < seconds; t += kStep) Tick(input);
  }

  static InputProperties Levers(float main, float helm = 0, float bow = 0, float stern = 0) {
    InputProperties input;
    input.accelerationEngineMainPercent = main;
    input.turn = helm;
    input.accelerationEngineFrontPercent = bow;
    input.accelerationEngineBackPercent = stern;
    return input;
  }

  // Land whose near face is `metres` ahead of the land check's ray origin (astern when
  // negative), high enough for the rays and clear above the hull.
  static engine::GameObject* Coast(float metres) {
    engine::GameObject* wall = engine::GameObject::Create("Coast");
    wall->SetLayer(engine::LayerMask::NameToLayer("Map"));
    wall->transform()->SetPosition(engine::Vector3(0, 1.5f, metres + (metres < 0 ? -1 : 1)));
    wall->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(100, 1, 2));
    return wall;
  }

  static std::string Errors() {
    std::string out;
    for (const engine::LogLine& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Error) out += line.text + "\n";
    return out;
  }

  BoatLoader::Ship ship;
};
