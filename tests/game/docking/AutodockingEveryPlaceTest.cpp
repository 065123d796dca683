#include <gtest/gtest.h>

#include <string>

#include "game/core/enums/ShowOneTime.h"
#include "game/docking/Autodocking.h"
#include "game/docking/VoyagePopupFixture.h"
#include "game/voyage_popups/DockingModePopup.h"

namespace {

// A player past the tutorials lies at a place's start point with a job to that place,
// and buys the automatic docking from the docking options.
class AutodockingAtEveryPlace : public VoyagePopupFixture, public testing::WithParamInterface<int> {
 protected:
  LevelManager& JobTo(AllPorts place) {
    Boot();
    for (int i = 0; i < EnumCount<ShowOneTime>(); ++i) Status().MarkAsSeen(ShowOneTime(i));
    Status().SetCurrentPort(std::string(EnumName(place)));
    Status().SaveMission(true, place, kPrize, 100);
    Status().SetTotalCredits(3);
    LevelManager& level = StartVoyage();
    level.GamePause(false);
    return level;
  }
  static bool AwaitDockingOptions(float seconds) {
    for (int frame = 0; frame < int(seconds / kFrame); ++frame, Frames(1))
      if (Usable<DockingModePopup>()) return true;
    return false;
  }

  static constexpr int kPrize = 1000;
};

std::string PlaceName(const testing::TestParamInfo<int>& info) { return std::string(EnumName(AllPorts(info.param))); }

// The tow takes the ship from the start point in, the anchor falls and the job is paid.
TEST_P(AutodockingAtEveryPlace, TowsTheShipInAndTheJobIsPaid) {
  const AllPorts place = AllPorts(GetParam());
  LevelManager& level = JobTo(place);
  ASSERT_TRUE(AwaitDockingOptions(3)) << "no docking options at the start point";
  ASSERT_TRUE(Tap("AutodockingCoinsButton"));
  EXPECT_EQ(Status().TotalCredits(), 0);
  // The tow starts once the options have closed.
  const Autodocking* tow = nullptr;
  for (int frame = 0; frame < int(2 / kFrame) && !(tow && tow->IsDocking()); ++frame, Frames(1))
    tow = level.GetComponent<Autodocking>();
  ASSERT_TRUE(tow && tow->IsDocking()) << "choosing the automatic docking started no tow";

  const int frames = int((tow->Manoeuvre()->Duration() + 1) / kFrame);
  for (int frame = 0; frame < frames && tow->IsDocking(); ++frame) Frames(1);
  ASSERT_FALSE(tow->IsDocking()) << "the tow never ended";

  const int coins = Status().TotalCoins();
  RunFor(6);
  EXPECT_FALSE(Status().ActiveMission()) << "the job never completed";
  EXPECT_EQ(Status().TotalCoins() - coins, kPrize);
  EXPECT_EQ(Status().GetCurrentPort(), EnumName(place));
  engine::Transform* berth = level.GetParkingTransform(place);
  const engine::Vector3 off = level.GetBoatPosition() - berth->position();
  EXPECT_LT(glm::length(engine::Vector2(off.x, off.z)), 0.5f) << "the ship lies on the berth when paid";
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, AutodockingAtEveryPlace, testing::Range(0, EnumCount<AllPorts>()), PlaceName);

}  // namespace
