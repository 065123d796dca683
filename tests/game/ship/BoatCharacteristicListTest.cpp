/*
 * Pins down the ship catalogue: the order and capacity range of each category, one row per ship,
 * and which ships cost credits. The tests read the static table directly or through its lookups,
 * so a changed row has to agree with the expectations here.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/ship/BoatCharacteristicList.h"

namespace {

using enum BoatName;
using List = BoatCharacteristicList;

// The vectors compare element by element, so order counts. Cruise ships show that the order
// follows capacity and not the number in the name: 7 comes before 5, and 4 is last.
TEST(BoatCatalogue, ShipsOfACategoryComeInOrderOfCapacity) {
  EXPECT_EQ(List::GetBoats(BoatCategory::Cruise),
            (std::vector{Cruise_Ship_2, Cruise_Ship_7, Cruise_Ship_5, Cruise_Ship_6, Cruise_Ship_8, Cruise_Ship_3,
                         Cruise_Ship_4}));
  EXPECT_EQ(List::GetBoats(BoatCategory::Tanker),
            (std::vector{Tanker_Ship_0, Tanker_Ship_1, Tanker_Ship_2, Tanker_Ship_3, Tanker_Ship_4}));
  EXPECT_EQ(List::GetBoats(BoatCategory::Container),
            (std::vector{Container_Ship_0, Container_Ship_1, Container_Ship_2, Container_Ship_3, Container_Ship_4,
                         Container_Ship_5}));
}

TEST(BoatCatalogue, CapacityRangePerCategory) {
  struct Case {
    BoatCategory category;
    int least, most;
  };
  for (const Case& c : {Case{BoatCategory::Tanker, 30000, 120000}, Case{BoatCategory::Container, 1800, 18300},
                        Case{BoatCategory::Cruise, 400, 4200}}) {
    SCOPED_TRACE(EnumName(c.category));
    EXPECT_EQ(List::GetMinCapacity(c.category), c.least);
    EXPECT_EQ(List::GetMaxCapacity(c.category), c.most);
  }
}

TEST(BoatCatalogue, EveryShipHasExactlyOneRow) {
  std::set<BoatName> seen;
  // A set refuses a value it already holds, so a second row for the same ship makes insert report
  // false.
  for (const BoatCharacteristic& row : List::boatCharacteristicList) EXPECT_TRUE(seen.insert(row.boatName).second);
  // Casting each number from 0 up to the count relies on BoatName having no gaps in its values.
  for (int value = 0; value < EnumCount<BoatName>(); ++value) {
    const auto boat = static_cast<BoatName>(value);
    EXPECT_EQ(List::Get(boat).boatName, boat) << EnumName(boat);
  }
  EXPECT_EQ(seen.size(), size_t(EnumCount<BoatName>()));
}

TEST(BoatCatalogue, FlagshipsArePricedInCredits) {
  for (const BoatCharacteristic& row : List::boatCharacteristicList) {
    const bool flagship =
        row.boatName == Tanker_Ship_4 || row.boatName == Cruise_Ship_4 || row.boatName == Container_Ship_5;
    // One price column serves both currencies, and this flag says which applies. The amounts must
    // agree with it: below 10000 for flagships, 10000 or more for the rest.
    EXPECT_EQ(row.priceInCoins, flagship) << EnumName(row.boatName);
    EXPECT_EQ(row.price < 10000, flagship) << EnumName(row.boatName);
  }
  EXPECT_EQ(List::GetBoatCapacity(Cruise_Ship_6), 2300);
}

}  // namespace
