/*
 * Moves a ship along a precomputed DockingManoeuvre, one pose per physics step. Begin takes over
 * the ship's body and builds the path, FixedUpdate advances the clock and places the ship, and
 * Finish hands the body back and calls the callback. `manoeuvre_` doubles as the running flag: the
 * tow lasts as long as it holds a value.
 */
#include "game/docking/Autodocking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/enums/AllPorts.h"
#include "game/ship/BoatEngine.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(Autodocking);

void Autodocking::Fields(engine::FieldVisitor& v) {
  v.Field("cruiseSpeed", timing.cruiseSpeed);
  v.Field("minSeconds", timing.minSeconds);
  v.Field("maxSeconds", timing.maxSeconds);
}

// A call during a running tow is ignored, and its callback is dropped with it.
void Autodocking::Begin(engine::Transform& ship, const engine::Transform& berth, std::function<void()> docked) {
  if (IsDocking()) return;
  ship_ = &ship;
  body_ = ship.gameObject()->GetComponent<engine::Rigidbody>();
  if (auto* body = body_.get()) {
    // Remembered before the body is made kinematic, so that Finish and OnDisable can restore what
    // the ship had.
    bodyWasKinematic_ = body->isKinematic();
    body->SetVelocity(engine::Vector3(0));
    body->SetAngularVelocity(engine::Vector3(0));
    body->SetIsKinematic(true);
  }
  const engine::Vector3 from = ship.position();
  engine::Vector3 to = berth.position();
  to.y = from.y;
  // Used when the ship has no BoatEngine to ask for its length.
  float length = 8;
  if (auto* engineOfShip = ship.gameObject()->GetComponent<BoatEngine>())
    length = engineOfShip->GetBoatDimmensionMare();
  manoeuvre_.emplace(DockingManoeuvre::Pose{from, DockingManoeuvre::HeadingOf(ship.forward())},
                     DockingManoeuvre::Pose{to, DockingManoeuvre::HeadingOf(berth.forward())}, length, timing);
  elapsed_ = 0;
  docked_ = std::move(docked);
}

void Autodocking::FixedUpdate() {
  if (!manoeuvre_) return;
  if (!ship_) {
    // The ship went (a ship change, the scene closing): nothing left to dock.
    manoeuvre_.reset();
    return;
  }
  const LevelManager* level = LevelManager::Instance();
  // The clock stands still during a pause, so the tow resumes from the same pose.
  if (level && level->isPaused) return;
  elapsed_ += engine::Time::deltaTime();
  Place(manoeuvre_->At(elapsed_));
  if (elapsed_ >= manoeuvre_->Duration()) Finish();
}

void Autodocking::Place(const DockingManoeuvre::Pose& pose) {
  // Only the heading is set; pitch and roll are zero, which keeps the ship level during the tow.
  const engine::Quaternion rotation = engine::EulerToQuaternion(engine::Vector3(0, pose.heading, 0));
  if (auto* body = body_.get()) {
    body->MovePosition(pose.position);
    body->MoveRotation(rotation);
  }
  ship_->SetPosition(pose.position);
  ship_->SetRotation(rotation);
}

void Autodocking::Finish() {
  // Cleared before the callback runs, and the callback is moved out of its member first, so it may
  // itself call Begin without being refused or overwriting the function being run.
  manoeuvre_.reset();
  if (auto* body = body_.get()) {
    body->SetVelocity(engine::Vector3(0));
    body->SetIsKinematic(bodyWasKinematic_);
  }
  if (auto docked = std::move(docked_)) docked();
}

// Breaks off a running tow: the body gets its kinematic setting back, but the callback is not
// called, as the ship never reached the berth. With no tow running the body is left alone.
void Autodocking::OnDisable() {
  if (manoeuvre_)
    if (auto* body = body_.get()) body->SetIsKinematic(bodyWasKinematic_);
  manoeuvre_.reset();
}

bool Autodocking::DockPlayerShip(LevelManager& level) {
  engine::Transform* ship = level.GetBoatTransform();
  GameStatusTracker* status = GameManager::Instance() ? GameManager::Instance()->GameStatus() : nullptr;
  // An empty or unknown destination name parses to nothing, which leaves `berth` null and leads to
  // the refusal below.
  const auto port = status ? ParseEnum<AllPorts>(status->GetDestinationPort()) : std::nullopt;
  engine::Transform* berth = port ? level.GetParkingTransform(*port) : nullptr;
  if (!ship || !berth) {
    engine::Log::Warning("Autodocking: no ship or no destination berth; dropping the anchor where the ship is");
    return false;
  }
  Autodocking* driver = level.GetComponent<Autodocking>();
  if (!driver) driver = level.gameObject()->AddComponent<Autodocking>();
  // The callback looks the voyage up again when the tow ends instead of capturing `level`, which
  // may be gone by then.
  driver->Begin(*ship, *berth, [] {
    if (LevelManager* voyage = LevelManager::Instance()) voyage->DropTheAnchor();
  });
  return true;
}
