#pragma once
#include "engine/core/Component.h"
#include "game/core/enums/BoatName.h"

class BoatVisual;

// Creates the saved record of a newly owned ship.
class BuyBoatManager : public engine::Component {
 public:
  // Adds the ship with a full tank, an intact hull and the house livery. Without a
  // live visual the ship also becomes the selected one. Saves.
  void BuyBoat(BoatName boatName, BoatVisual* boatVisual);
};
