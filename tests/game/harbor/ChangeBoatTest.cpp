/*
 * Plays one path from a job card through the ship yard and harbor back to sea, using the fixture's
 * taps and waits. Each step needs the screen opened by the one before, and the final checks
 * compare the voyage with the job noted at the start.
 */
#include <gtest/gtest.h>

#include "game/missions/MissionProperties.h"
#include "game/screens/UserInputManager.h"
#include "game/ship/BoatCharacteristicList.h"
#include "game/harbor/HarborFixture.h"

namespace {

class ChangeBoat : public HarborFixture {};

// A job for a container ship on a tanker: yes goes to the ship yard on containers;
// the bought ship sails, and the job waiting for it is taken.
TEST_F(ChangeBoat, YesBuysTheShipTheJobNeedsAndTheJobIsTaken) {
  LevelManager& level = SailOpenSea();
  Status().SetTotalCoins(BoatCharacteristicList::Get(BoatName::Container_Ship_0).price);
  level.GamePause(false);
  GameManager::Instance()->AssetsLoader()->Load("SelectMissionPopup", level.inGameInterface.get());
  Frames(40);
  MissionProperties* card = nullptr;
  for (MissionProperties* c : engine::World::Get().FindObjectsOfType<MissionProperties>())
    if (c->GetMissionInfo().category == BoatCategory::Container) card = c;
  if (!card) GTEST_SKIP() << "no container job on this board";
  // Copied before the click, so the check of the destination port at the end does not depend on
  // the card still existing.
  const MissionInfo job = card->GetMissionInfo();
  UserInputManager::TriggerButtonClickEvent(card->gameObject(), -1);
  Frames(40);
  ASSERT_TRUE(Tap("YesButton"));
  BuyBoatInterface& yard = WaitFor<BuyBoatInterface>("BuyBoatInterface");
  EXPECT_EQ(yard.currentCategory, BoatCategory::Container);
  EXPECT_FALSE(Status().buyBoatCategoryMissing) << "the request is used once";
  ASSERT_TRUE(Tap("BuyCoinsBoatButton"));
  WaitFor<HarborInterface>("HarborInterface");
  ASSERT_TRUE(Tap("ReturnButton"));
  // Running out of the 300 frames is not a failure here; the checks below have to show it.
  for (int i = 0; i < 300 && CurrentInterface() != "InGameInterface"; ++i) Frames(1);
  Frames(10);
  EXPECT_EQ(level.boatEngine->gameObject()->name(), "Container_Ship_0");
  EXPECT_EQ(Status().GetDestinationPort(), EnumName(job.portName));
  EXPECT_EQ(Status().missionCategoryMissing, MissionInfo{});
}

}  // namespace
