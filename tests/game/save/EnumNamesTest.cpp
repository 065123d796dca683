/*
 * Pins the numbers, counts and spellings of the enums that saves and data files depend on, and
 * checks the lookup between names and values in both directions. The first test turns enums of
 * different types into plain rows and compares them in one loop. Saved records hold enum values as
 * numbers, so a value that moves would change the meaning of existing saves.
 */
#include <gtest/gtest.h>

#include "game/core/enums/AllPorts.h"
#include "game/core/enums/BoatCategory.h"
#include "game/core/enums/BoatName.h"
#include "game/core/enums/DockingMode.h"
#include "game/core/enums/FlagsEnum.h"
#include "game/core/enums/FreeCoinsCategory.h"
#include "game/core/enums/InputOptions.h"
#include "game/core/enums/Metrics.h"
#include "game/core/enums/QualityLevel.h"
#include "game/core/enums/SaveResult.h"
#include "game/core/enums/ShowOneTime.h"
#include "game/core/enums/SpeedBoostCategory.h"
#include "game/core/enums/SuportedLanguages.h"
#include "game/core/enums/TextPosition.h"

namespace {

// Holds what was found beside what is expected, with the enum's type dropped, so that rows from
// different enums fit in one array.
struct EnumRow {
  int count;
  int expectedCount;
  std::string_view name;  // the name of one value, as the saves and data files spell it
  std::string_view expectedName;
};

// The enum type is deduced from the value and then picks the EnumCount to call, so a row can't mix
// the count of one enum with the name of another.
template <class E>
EnumRow Row(int expectedCount, E value, std::string_view expectedName) {
  return {EnumCount<E>(), expectedCount, EnumName(value), expectedName};
}

TEST(EnumNames, CountsAndNumberingMatchTheSavedValues) {
  // Values are written as numbers and not as enumerators, so a reordering shows up: 7 must still
  // give Tanker_Ship_0. Last values also tie the count to the numbering, as with 18 boats and
  // number 17.
  const EnumRow rows[] = {
      Row(18, static_cast<BoatName>(7), "Tanker_Ship_0"),
      Row(18, static_cast<BoatName>(14), "Container_Ship_1"),
      Row(18, static_cast<BoatName>(17), "Cruise_Ship_8"),
      Row(3, static_cast<BoatCategory>(2), "Cruise"),
      Row(31, static_cast<AllPorts>(19), "LittleDotty"),
      Row(31, static_cast<AllPorts>(26), "Bari"),
      Row(31, static_cast<AllPorts>(30), "Kavala"),
      Row(3, static_cast<DockingMode>(2), "Autodocking"),
      Row(3, static_cast<SpeedBoostCategory>(1), "VideoReward"),
      Row(30, static_cast<FlagsEnum>(27), "SouthKoreea"),
      Row(30, static_cast<FlagsEnum>(29), "USA"),
      Row(1, static_cast<TextPosition>(0), "Body"),
      Row(6, static_cast<SuportedLanguages>(5), "PT"),
      Row(4, static_cast<InputOptions>(2), "Arrows"),
      Row(3, static_cast<QualityLevel>(1), "Medium"),
      Row(3, static_cast<Metrics>(0), "Knots"),
      Row(12, static_cast<ShowOneTime>(3), "CloseButtonSelectmission"),
      Row(12, static_cast<ShowOneTime>(11), "TutorialLicense"),
      Row(4, static_cast<FreeCoinsCategory>(3), "LikeFacebook"),
      Row(3, static_cast<SaveResult>(2), "EmptyData"),
  };
  for (const EnumRow& row : rows) {
    // The name is printed because a wrong count alone would not tell which enum it belongs to.
    EXPECT_EQ(row.count, row.expectedCount) << row.expectedName;
    EXPECT_EQ(row.name, row.expectedName);
  }
}

TEST(EnumNames, ParsesExactNamesOrIgnoringCase) {
  EXPECT_EQ(ParseEnum<BoatName>("Tanker_Ship_0"), BoatName::Tanker_Ship_0);
  EXPECT_EQ(ParseEnum<BoatName>("tanker_SHIP_0", true), BoatName::Tanker_Ship_0);
  // Case matters unless the second argument is true.
  EXPECT_EQ(ParseEnum<BoatName>("tanker_SHIP_0"), std::nullopt);
  // Spaces are not trimmed, so the trailing one makes the name unknown.
  EXPECT_EQ(ParseEnum<AllPorts>("TelAviv "), std::nullopt);
  EXPECT_EQ(ParseEnum<AllPorts>("", true), std::nullopt);
  // Digits are not taken as a value, although 7 is a valid port number.
  EXPECT_EQ(ParseEnum<AllPorts>("7"), std::nullopt);
}

TEST(EnumNames, ValuesOutsideTheEnumerationAreInvalid) {
  // With 18 names the valid numbers run from 0 to 17, so -1 and 18 lie just outside.
  EXPECT_FALSE(IsValidEnum<BoatName>(-1));
  EXPECT_TRUE(IsValidEnum<BoatName>(17));
  EXPECT_FALSE(IsValidEnum<BoatName>(18));
  // One past the last flag, 29, gives an empty name.
  EXPECT_EQ(EnumName(static_cast<FlagsEnum>(30)), "");
}

}  // namespace
