#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/ship/BoatLoader.h"
#include "game/ship/TrialShip.h"

// A stage for looking at ships under way: builds each listed ship as a voyage does,
// paints its livery and sails it with fixed levers on the real motion model.
class ShipTrialsStage : public engine::Component {
 public:
  std::vector<TrialShip> ships;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  UpgradeVisual Livery(const TrialShip& trial, const BoatVisual& visual) const;

  std::vector<BoatLoader::Ship> launched_;
};
