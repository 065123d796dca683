/*
 * Holds the ship table and answers questions about it by scanning its rows. The capacity limits
 * and GetBoats filter by category, while Get finds one ship by name and GetBoatCapacity goes
 * through it. The table is constant, so references to its rows stay valid while the program runs.
 */
#include "game/ship/BoatCharacteristicList.h"

#include <algorithm>
#include <limits>

using enum BoatName;
using C = BoatCategory;

// Rows need not be sorted: Tanker_Ship_1 stands after several container ships, and GetBoats puts
// it in its place.
const std::vector<BoatCharacteristic> BoatCharacteristicList::boatCharacteristicList = {
    // name, category, range, top speed, cargo, length, weight, price in credits, price
    {Tanker_Ship_0, C::Tanker, 10000, 45, 30000, 105, 15000, false, 1000000},
    {Tanker_Ship_2, C::Tanker, 18000, 48, 50000, 110, 23000, false, 12000000},
    {Tanker_Ship_3, C::Tanker, 20000, 52, 75000, 190, 28000, false, 30000000},
    {Tanker_Ship_4, C::Tanker, 25000, 63, 120000, 250, 35000, true, 2000},
    {Cruise_Ship_2, C::Cruise, 15000, 48, 400, 170, 25000, false, 8000000},
    {Cruise_Ship_3, C::Cruise, 20000, 56, 3500, 260, 35000, false, 15000000},
    {Cruise_Ship_4, C::Cruise, 25000, 67, 4200, 290, 40000, true, 1800},
    {Container_Ship_0, C::Container, 8000, 41, 1800, 100, 16000, false, 3000000},
    {Container_Ship_2, C::Container, 15000, 45, 8100, 140, 23000, false, 10000000},
    {Container_Ship_3, C::Container, 20000, 52, 10200, 190, 30000, false, 18000000},
    {Container_Ship_5, C::Container, 35000, 63, 18300, 310, 45000, true, 2100},
    {Container_Ship_4, C::Container, 30000, 59, 15000, 240, 34000, false, 25000000},
    {Tanker_Ship_1, C::Tanker, 15000, 46, 40000, 110, 19000, false, 10000000},
    {Cruise_Ship_5, C::Cruise, 18000, 52, 700, 100, 10000, false, 10000000},
    {Container_Ship_1, C::Container, 10000, 43, 3200, 125, 20000, false, 7000000},
    {Cruise_Ship_6, C::Cruise, 25000, 50, 2300, 270, 46000, false, 20000000},
    {Cruise_Ship_7, C::Cruise, 8000, 41, 600, 100, 16000, false, 2000000},
    {Cruise_Ship_8, C::Cruise, 30000, 50, 3000, 225, 36000, false, 12000000},
};

std::vector<BoatName> BoatCharacteristicList::GetBoats(BoatCategory category) {
  std::vector<const BoatCharacteristic*> rows;
  for (const auto& row : boatCharacteristicList)
    if (row.boatCategory == category) rows.push_back(&row);
  // Sorts pointers, not rows, so the table stays untouched. The tankers come out by capacity
  // 30000, 40000, 50000, 75000, 120000, which is Tanker_Ship_0 to Tanker_Ship_4 in order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](auto* a, auto* b) { return a->cargoCapacity < b->cargoCapacity; });
  std::vector<BoatName> boats;
  for (auto* row : rows) boats.push_back(row->boatName);
  return boats;
}

int BoatCharacteristicList::GetMinCapacity(BoatCategory category) {
  // Starting from the largest int lets the first matching row replace it; a category without rows
  // would return that value. For Cruise the result is 400.
  int least = std::numeric_limits<int>::max();
  for (const auto& row : boatCharacteristicList)
    if (row.boatCategory == category) least = std::min(least, row.cargoCapacity);
  return least;
}

int BoatCharacteristicList::GetMaxCapacity(BoatCategory category) {
  // The capacities in the table are positive, so 0 lies below them all; for Cruise the result is
  // 4200.
  int most = 0;
  for (const auto& row : boatCharacteristicList)
    if (row.boatCategory == category) most = std::max(most, row.cargoCapacity);
  return most;
}

int BoatCharacteristicList::GetBoatCapacity(BoatName boat) { return Get(boat).cargoCapacity; }

const BoatCharacteristic& BoatCharacteristicList::Get(BoatName boat) {
  for (const auto& row : boatCharacteristicList)
    if (row.boatName == boat) return row;
  // Only an out-of-range value gets here; saves are validated before use.
  return boatCharacteristicList.front();
}
