#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/SettingsManager.h"
#include "game/online/CoinsShopPopup.h"
#include "game/ship/BoatCharacteristicList.h"
#include "game/harbor/HarborFixture.h"

namespace {

class ShipYard : public HarborFixture {};

// The pause button shows the harbor instead of the voyage: the chart and sea hidden,
// the voyage camera off, the selected ship on the harbor's water under its camera;
// back to sea undoes all of it.
TEST_F(ShipYard, PauseShowsTheHarborAndBackToSeaTheVoyage) {
  LevelManager& level = SailOpenSea();
  engine::Camera* voyageCamera = engine::Camera::main();
  ASSERT_NE(voyageCamera, nullptr);
  OpenHarbor();
  HarborManager* harbor = HarborManager::Instance();
  ASSERT_NE(harbor, nullptr);
  EXPECT_TRUE(harbor->gameObject()->activeInHierarchy());
  EXPECT_EQ(ShipOnShow(), Status().SelectedBoat());
  EXPECT_FALSE(level.GetMapTransform()->gameObject()->activeSelf());
  EXPECT_EQ(engine::Camera::main(), harbor->cameraHarbor->gameObject()->GetComponent<engine::Camera>());
  // A button whose popup the game lacks says so instead of doing nothing.
  HarborInterface& menu = *engine::FindObjectOfType<HarborInterface>();
  ASSERT_TRUE(Tap("FacebookButton"));
  for (const char* button : {"SubscribeButton", "ProgressButton", "WatchVideoButton"}) {
    const std::string popup = button == std::string("SubscribeButton")  ? "SubscribePopup"
                              : button == std::string("ProgressButton") ? "StatisticsPopup"
                                                                         : "DailyRewardPopup";
    if (engine::Resources::HasTemplate("Popups/" + popup)) continue;
    SCOPED_TRACE(button);
    ASSERT_TRUE(Tap(button));
    EXPECT_TRUE(menu.notice.text->gameObject()->activeInHierarchy());
    EXPECT_EQ(menu.notice.text->text(), "NOT AVAILABLE YET");
  }

  ASSERT_TRUE(Tap("ReturnButton"));
  for (int i = 0; i < 300 && CurrentInterface() != "InGameInterface"; ++i) Frames(1);
  Frames(30);
  EXPECT_FALSE(harbor->gameObject()->activeInHierarchy());
  EXPECT_TRUE(level.GetMapTransform()->gameObject()->activeSelf());
  EXPECT_NE(engine::Camera::main(), harbor->cameraHarbor->gameObject()->GetComponent<engine::Camera>());
}

// A fast double tap on a buy button charges once, in one frame or across two; the
// purse holding exactly the price is enough and is left empty. The voyage then sails
// the bought ship of the other category.
TEST_F(ShipYard, ADoubleTapBuysOnceAndTheVoyageSailsTheNewShip) {
  for (bool sameFrame : {true, false}) {
    SCOPED_TRACE(sameFrame ? "two taps in one frame" : "taps in two frames");
    LevelManager& level = SailOpenSea();
    const int price = BoatCharacteristicList::Get(BoatName::Container_Ship_0).price;
    Status().SetTotalCoins(price);
    BuyBoatInterface& yard = OpenShipYard();
    ASSERT_TRUE(Tap("ContainerButton"));
    Frames(3);
    EXPECT_EQ(yard.currentBoat, BoatName::Container_Ship_0) << "nothing owned here: the first ship";
    EXPECT_EQ(ShipOnShow(), BoatName::Container_Ship_0);
    ASSERT_TRUE(Tap("BuyCoinsBoatButton"));
    if (!sameFrame) Frames(1);
    Tap("BuyCoinsBoatButton");
    EXPECT_EQ(Status().TotalCoins(), 0);
    EXPECT_EQ(Owned(BoatName::Container_Ship_0), 1);
    EXPECT_EQ(Status().SelectedBoat(), BoatName::Container_Ship_0);

    WaitFor<HarborInterface>("HarborInterface");
    ASSERT_TRUE(Tap("ReturnButton"));
    for (int i = 0; i < 300 && CurrentInterface() != "InGameInterface"; ++i) Frames(1);
    Frames(10);
    EXPECT_EQ(level.boatEngine->gameObject()->name(), "Container_Ship_0");
    EXPECT_EQ(ReadPlayerFile().totalCoins, 0);
    FreshStart();
  }
}

// One coin short: nothing is bought and the coin shop opens on its coins page.
TEST_F(ShipYard, TooLittleMoneyBuysNothingAndOpensTheShop) {
  SailOpenSea();
  const int price = BoatCharacteristicList::Get(BoatName::Container_Ship_0).price;
  Status().SetTotalCoins(price - 1);
  OpenShipYard();
  ASSERT_TRUE(Tap("ContainerButton"));
  ASSERT_TRUE(Tap("BuyCoinsBoatButton"));
  Frames(1);
  EXPECT_EQ(Status().TotalCoins(), price - 1);
  EXPECT_EQ(Owned(BoatName::Container_Ship_0), 0);
  EXPECT_EQ(CoinsShopPopup::shopType, ShopType::Coins);
  EXPECT_NE(engine::FindObjectOfType<CoinsShopPopup>(), nullptr);
}

// Browsing wraps at both ends; figures follow the catalogue and the unit setting.
TEST_F(ShipYard, BrowsingWrapsAndShowsTheFigures) {
  SailOpenSea();
  GameManager::Instance()->SettingsManager()->SetMetric(Metrics::Imperial);
  BuyBoatInterface& yard = OpenShipYard();
  const std::vector<BoatName> tankers = BoatCharacteristicList::GetBoats(BoatCategory::Tanker);
  ASSERT_EQ(yard.currentBoat, tankers.front());
  EXPECT_EQ(yard.earningsChar.valueText->text(), "x1");
  EXPECT_FLOAT_EQ(yard.earningsChar.circleImage->fillAmount(), 1 / 2.2f);
  EXPECT_EQ(yard.topSpeedChar.valueUnitText->text(), "MPH");
  EXPECT_EQ(yard.rangeChar.valueUnitText->text(), " MI");
  EXPECT_EQ(yard.weightChar.valueUnitText->text(), "T");
  ASSERT_TRUE(Tap("LeftArrowButton"));
  EXPECT_EQ(yard.currentBoat, tankers.back());
  EXPECT_EQ(yard.earningsChar.valueText->text(), "x2");
  EXPECT_TRUE(yard.buyCreditsBoatButton->activeSelf() || yard.buyCoinsBoatButton->activeSelf());
  EXPECT_FALSE(yard.selectBoatButton->activeSelf());
  ASSERT_TRUE(Tap("RightArrowButton"));
  EXPECT_EQ(yard.currentBoat, tankers.front());
  EXPECT_TRUE(yard.selectBoatButton->activeSelf()) << "the player's own ship";
}

// Fast browsing: the harbor builds the last ship asked for, not the first.
TEST_F(ShipYard, FastBrowsingEndsOnTheShipTheFiguresName) {
  SailOpenSea();
  BuyBoatInterface& yard = OpenShipYard();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("RightArrowButton"));
  Frames(8);
  EXPECT_EQ(ShipOnShow(), yard.currentBoat);
}

}  // namespace
