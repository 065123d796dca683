#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/docking/DockingManoeuvre.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class LevelManager;

// Tows a ship into a berth over several seconds (approach, turn into line, slide in)
// and reports when it lies there. The ship's body is carried kinematically meanwhile,
// so neither the engines nor the waves push it off the path.
class Autodocking : public engine::Component {
 public:
  DockingManoeuvre::Timing timing;

  void Fields(engine::FieldVisitor& v) override;
  void FixedUpdate() override;
  void OnDisable() override;

  // Starts towing `ship` into `berth` (its x, z and heading; the ship keeps its own
  // height); `docked` runs once, when it lies there.
  void Begin(engine::Transform& ship, const engine::Transform& berth, std::function<void()> docked);
  bool IsDocking() const { return manoeuvre_.has_value(); }
  float Elapsed() const { return elapsed_; }
  const DockingManoeuvre* Manoeuvre() const { return manoeuvre_ ? &*manoeuvre_ : nullptr; }

  // The voyage's own case: the player's ship into the destination's berth, then the
  // anchor. Adds the driver to the voyage object if it has none. False (and nothing
  // started) without a ship or a berth.
  static bool DockPlayerShip(LevelManager& level);

 private:
  void Place(const DockingManoeuvre::Pose& pose);
  void Finish();

  engine::Ref<engine::Transform> ship_;
  engine::Ref<engine::Rigidbody> body_;
  bool bodyWasKinematic_ = false;
  std::optional<DockingManoeuvre> manoeuvre_;
  float elapsed_ = 0;
  std::function<void()> docked_;
};
