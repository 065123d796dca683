/*
 * Buys ships through BuyBoatManager and checks the livery that the player's status holds
 * afterwards. The colours come from a visual made for the purchase or from the one passed in,
 * while word and flag are the house ones either way. The game has to be booted first, because the
 * purchase is read back through Status().
 */
#include <gtest/gtest.h>

#include "game/harbor/BuyBoatManager.h"
#include "game/ship/livery/LiveryFixture.h"

namespace {

using BuyBoatLiveryTest = LiveryFixture;

BuyBoatManager& Manager() {
  return *engine::GameObject::Create("BuyBoatManager")->AddComponent<BuyBoatManager>();
}

void ExpectHouseLivery(const UpgradeVisual& livery, const std::vector<CustomColor>& colors) {
  EXPECT_EQ(livery.bodyColor, colors);
  // Stops this helper before the first word is read from an empty list; the calling test still
  // goes on.
  ASSERT_EQ(livery.textBody.size(), 1u);
  EXPECT_EQ(livery.textBody[0], (TextBodyProperties{TextPosition::Body, "TARVIK", {255, 255, 255, 255}}));
  EXPECT_EQ(livery.currentFlag, FlagsEnum::Tarvik);
  EXPECT_EQ(livery.ownedFlags, std::vector<FlagsEnum>{FlagsEnum::Tarvik});
}

TEST_F(BuyBoatLiveryTest, ABoughtShipTakesTheTemplateColoursAndTheHouseWordAndFlag) {
  Boot();
  BoatVisual* reference = Visual(BoatName::Container_Ship_2);
  ASSERT_TRUE(reference);
  const std::vector<CustomColor> templateColors = reference->BodyColors();
  ASSERT_EQ(templateColors.size(), 6u);
  // The reference has to go before the purchase, or the search by name further down would find it
  // instead of a leftover.
  engine::DestroyImmediate(reference->gameObject());

  Manager().BuyBoat(BoatName::Container_Ship_2, nullptr);

  const UpgradeVisual* livery = Status().GetMyBoatVisualUpgrade(BoatName::Container_Ship_2);
  ASSERT_TRUE(livery);
  ExpectHouseLivery(*livery, templateColors);
  EXPECT_EQ(Status().SelectedBoat(), BoatName::Container_Ship_2);
  // The visual made to read the livery is gone.
  EXPECT_EQ(engine::GameObject::Find("Container_Ship_2"), nullptr);
  EXPECT_EQ(Errors(), "");
}

TEST_F(BuyBoatLiveryTest, AShownShipGivesTheColoursItShowsAndStaysUnselected) {
  Boot();
  const BoatName selected = Status().SelectedBoat();
  BoatVisual* shown = Visual(BoatName::Cruise_Ship_8);
  ASSERT_TRUE(shown);
  const std::vector<CustomColor> colors(6, CustomColor{0.25f, 0.5f, 0.75f, 1});
  // The shown ship has no words and no owned flags, so the house word and flag expected below
  // cannot come from it.
  shown->UpdateVisualUpgrades(UpgradeVisual(colors, {}, FlagsEnum::Tarvik, {}));

  Manager().BuyBoat(BoatName::Cruise_Ship_8, shown);

  const UpgradeVisual* livery = Status().GetMyBoatVisualUpgrade(BoatName::Cruise_Ship_8);
  ASSERT_TRUE(livery);
  ExpectHouseLivery(*livery, colors);
  EXPECT_EQ(Status().SelectedBoat(), selected);
  // A visual passed in stays the caller's and must outlive the purchase.
  EXPECT_NE(engine::GameObject::Find("Cruise_Ship_8"), nullptr);
}

}  // namespace
