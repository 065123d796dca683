#pragma once
#include "game/core/enums/BoatCategory.h"
#include "game/core/enums/BoatName.h"

// One row of the ship catalogue. The constructor takes the values in the order the
// catalogue table was first written in, not the field order.
struct BoatCharacteristic {
  BoatName boatName;
  BoatCategory boatCategory;
  int range;          // km
  int topSpeed;       // km/h, shown to the player only
  bool priceInCoins;  // true: the price is in credits, whatever the name says
  int price;
  int cargoCapacity;  // DWT, TAU or PAS by category
  int length;         // m
  int weight;         // t

  BoatCharacteristic(BoatName name, BoatCategory category, int range_, int topSpeed_, int cargoCapacity_,
                     int length_, int weight_, bool priceInCoins_, int price_)
      : boatName(name),
        boatCategory(category),
        range(range_),
        topSpeed(topSpeed_),
        priceInCoins(priceInCoins_),
        price(price_),
        cargoCapacity(cargoCapacity_),
        length(length_),
        weight(weight_) {}
};
