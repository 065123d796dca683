#pragma once
#include <string>

#include "engine/core/Component.h"

// A showcase of docking over a real voyage. After `delay` seconds it either opens one
// of the service popups (`popup`: RefuelPopup, RepairPopup, SOSPopup or
// DockingModePopup) with the tank, hull and purse below, or, with no popup named,
// sets a job to the ship's own port so its berth marker appears and tows the ship in.
class DockingDemo : public engine::Component {
 public:
  std::string popup;
  float delay = 1.5f;
  int coins = 10000;
  int credits = 12;
  float fuel = 1130;
  float life = 62;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  void Show();
  void DockAtHome();
};
