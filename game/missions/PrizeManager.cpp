/*
 * Turns a distance into a coin prize, scaling a rate per kilometre by where the ship's capacity
 * lies between its category's smallest and largest. The overload without a ship looks up the
 * selected one and calls the other.
 */
#include "game/missions/PrizeManager.h"

#include <cmath>
#include <limits>

#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/ship/BoatCharacteristicList.h"

namespace {
constexpr float kCoinsPerKm = 800;
constexpr float kFakeFactor = 1.5f;
}  // namespace

int PrizeManager::GetPrize(float distance, bool fake) {
  GameManager* game = GameManager::Instance();
  // Without a GameManager the prize is worked out for the zero value of BoatName.
  const BoatName ship = game ? game->GameStatus()->SelectedBoat() : BoatName{};
  return GetPrize(distance, fake, ship);
}

int PrizeManager::GetPrize(float distance, bool fake, BoatName ship) {
  const BoatCategory category = BoatCharacteristicList::Get(ship).boatCategory;
  const int minC = BoatCharacteristicList::GetMinCapacity(category);
  const int maxC = BoatCharacteristicList::GetMaxCapacity(category);
  const int cap = BoatCharacteristicList::GetBoatCapacity(ship);
  // A category whose ships all carry the same would divide by zero: treat it as smallest.
  float f = maxC > minC ? (1.0f / float(maxC - minC)) * float(cap - minC) + 1.0f : 1.0f;
  if (fake) f *= kFakeFactor;
  const float p = distance * kCoinsPerKm * f;
  // Written as a negation so that NaN gives 0 too, like zero and negative amounts.
  if (!(p > 0)) return 0;
  // Converting a float beyond the range of int is undefined, so the prize is capped first, at
  // 2147483600.
  if (p >= float(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max() / 100 * 100;
  // The integer division rounds down: 10.3 km at factor 1 makes 8240, paid as 8200.
  return int(p) / 100 * 100;
}
