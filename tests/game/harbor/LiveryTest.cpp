/*
 * Drives the flag and paint editors through the harbor's buttons and compares what they show with
 * the livery stored for the selected ship; the check of hull words runs alone, without a voyage.
 * Tests set the purse or the saved livery first, then open the editor, then tap and read the
 * stored state again.
 */
#include <gtest/gtest.h>

#include "engine/ui/ColorPicker.h"
#include "engine/ui/Text.h"
#include "game/harbor/CustomizeFlagsInterface.h"
#include "game/harbor/CustomizeInterface.h"
#include "game/harbor/CustomizePaintInterface.h"
#include "game/harbor/HarborFixture.h"
#include "game/harbor/HullWord.h"

namespace {

class Livery : public HarborFixture {
 protected:
  // Needs a voyage already at sea, because the way in starts at its pause button. Each screen is
  // awaited before the next tap. Failures throw because gtest's ASSERT macros cannot be used in a
  // function that returns a value.
  template <class I>
  I& OpenEditor(const char* button, const char* name) {
    OpenHarbor();
    if (!Tap("CustomizeButton")) throw std::runtime_error("no customize button");
    WaitFor<CustomizeInterface>("CustomizeInterface");
    if (!Tap(button)) throw std::runtime_error(std::string("no ") + button);
    return WaitFor<I>(name);
  }
  // Looks the record up anew on each call, so a check after a tap sees the current state. The
  // selected ship must have a record, as the result is dereferenced at once.
  static const UpgradeVisual& Stored() { return *Status().GetMyBoatVisualUpgrade(Status().SelectedBoat()); }
};

TEST(HullWordCheck, RefusesWhatTheHullCannotShow) {
  struct Case {
    const char* word;
    HullWord::Verdict verdict;
  };
  // The accented word takes 12 bytes in UTF-8 for 10 characters and must pass; 13 plain letters
  // are too many. The last case is a single three-byte character, so neither length nor a control
  // character can explain its refusal.
  for (const Case& c : {Case{"", HullWord::Verdict::Fine}, Case{"NAUTILUS", HullWord::Verdict::Fine},
                        Case{"ÅLESUND ÇA", HullWord::Verdict::Fine}, Case{"ABCDEFGHIJKLM", HullWord::Verdict::TooLong},
                        Case{"A\tB", HullWord::Verdict::ControlCharacter},
                        Case{"\xE8\x88\xB9", HullWord::Verdict::MissingGlyph}}) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(HullWord::Check(c.word), c.verdict);
  }
}

// Exactly the price buys the flag and leaves nothing; a second tap charges nothing.
// The flag is this ship's: the other ship does not own it.
TEST_F(Livery, AFlagForExactlyItsPriceIsBoughtOnceForThisShipOnly) {
  SailOpenSea();
  Status().SetTotalCredits(CustomizeFlagsInterface::flagPrice);
  CustomizeFlagsInterface& flags = OpenEditor<CustomizeFlagsInterface>("CustomizeFlagsButton",
                                                                       "CustomizeFlagsInterface");
  ASSERT_TRUE(Tap("RightArrow"));
  EXPECT_EQ(flags.flagCurrent, FlagsEnum::Austria);
  ASSERT_TRUE(Tap("ApplyFlagButton"));
  // The result is left unchecked because either outcome of the tap will do; what counts is the
  // balance and the ownership below.
  Tap("ApplyFlagButton");
  EXPECT_EQ(Status().TotalCredits(), 0);
  EXPECT_EQ(Stored().currentFlag, FlagsEnum::Austria);
  EXPECT_TRUE(Stored().OwnedFlag(FlagsEnum::Austria));

  MyBoat other;
  other.name = BoatName::Cruise_Ship_7;
  Status().BuyBoat(other);
  EXPECT_FALSE(Status().GetMyBoatVisualUpgrade(BoatName::Cruise_Ship_7)->OwnedFlag(FlagsEnum::Austria));
}

// A colour picked but not applied is gone when the slot changes: nothing charged, the
// hull shows the stored colour again.
TEST_F(Livery, ChangingTheSlotDropsAnUnappliedColour) {
  SailOpenSea();
  Status().SetTotalCredits(100);
  CustomizePaintInterface& paint = OpenEditor<CustomizePaintInterface>("CustomizePaintButton",
                                                                       "CustomizePaintInterface");
  // A copy, so it still holds the old colour for comparison whatever the editor does later.
  const CustomColor stored = Stored().bodyColor.at(0);
  paint.colorPicker->SetHsv({0.6f, 1, 1});
  EXPECT_NE(paint.working.bodyColor[0], stored);
  EXPECT_TRUE(paint.picked);
  ASSERT_TRUE(Tap("RightArrow"));
  EXPECT_EQ(paint.intCurrentSlot, 1);
  EXPECT_EQ(paint.working.bodyColor[0], stored);
  EXPECT_FALSE(paint.picked) << "apply is not offered for the colour the slot has";
  // Also unchecked: the tap may find no usable button, and the credits must stay at 100 either
  // way.
  Tap("ApplyTextColorButton");
  EXPECT_EQ(Status().TotalCredits(), 100);
}

// A saved livery with more colours than the ship has hull slots is sized to the ship.
TEST_F(Livery, ALiveryWithMoreSlotsThanTheShipIsSizedToIt) {
  SailOpenSea();
  UpgradeVisual stored = Stored();
  // Taken before the resize, as the ship's own count. A ship with 4 slots would be saved with 9
  // colours and must come back to 4 in the editor.
  const size_t slots = stored.bodyColor.size();
  stored.bodyColor.resize(slots + 5, CustomColor{1, 0, 0, 1});
  Status().SetMyBoatVisualUpgrade(stored);
  CustomizePaintInterface& paint = OpenEditor<CustomizePaintInterface>("CustomizePaintButton",
                                                                       "CustomizePaintInterface");
  EXPECT_EQ(paint.slotsNumber, int(slots));
  EXPECT_EQ(paint.working.bodyColor.size(), slots);
}

}  // namespace
