/*
 * These tests pin down the job offers made for a ship at a place: how many there are, which
 * category group each falls in, their order, distance, cargo and prize. Most of them build a
 * request with Line, whose places grow more distant in list order, run MissionOffers::Generate and
 * compare the result with the place numbers. Expected prizes come from PrizeManager::GetPrize
 * itself, so the last test fixes that function's absolute amounts. Positions are in world units,
 * ten to the kilometre.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/missions/MissionOffers.h"
#include "game/missions/PrizeManager.h"
#include "game/ship/BoatCharacteristicList.h"
#include "game/world/terrain/SeaRoutes.h"

namespace {

// Thirty places on a line east of the ship, every fifth an oil rig, 50 km apart; the
// ship lies at the first, which is left out of the offers.
MissionOffers::Request Line(BoatName ship, int level, bool atRig = false) {
  // The tests count offers from place 1, so place 0 has to be the port named as the current one.
  MissionOffers::Request request{.currentPort = "Alexandria", .ship = ship, .level = level};
  // Rigs fall on places 4, 9, 14 and so on; atRig makes place 0 a rig as well, which puts the ship
  // itself at one. A step of 500 units is 50 km.
  for (int i = 0; i < 31; ++i)
    request.places.push_back({AllPorts(i), {500.0f * float(i), 0, 0}, i % 5 == 4 || (atRig && i == 0)});
  return request;
}

// The sort order names the group: 0 for the ship's own category, 1 for the next and 2 for the
// previous one.
int Count(const std::vector<MissionInfo>& offers, int sortOrder) {
  return int(std::count_if(offers.begin(), offers.end(), [&](const MissionInfo& o) { return o.sortOrder == sortOrder; }));
}

// Both helpers rely on GetBoats listing a category from its smallest ship to its largest.
BoatName Smallest(BoatCategory c) { return BoatCharacteristicList::GetBoats(c).front(); }
BoatName Largest(BoatCategory c) { return BoatCharacteristicList::GetBoats(c).back(); }

TEST(MissionOffers, OfferCountGrowsWithTheLevel) {
  // The levels sit on both sides of each step: 4 and 5, then 10 and 11.
  const std::pair<int, int> cases[] = {{0, 5}, {4, 5}, {5, 8}, {10, 8}, {11, 12}, {40, 12}};
  for (auto [level, count] : cases) EXPECT_EQ(MissionOffers::OfferCount(level), count) << "level " << level;
}

TEST(MissionOffers, BoardHoldsTheNearestOwnJobsThenRandomOnesThenOtherCategories) {
  struct Case {
    int level, own, next, previous;
  };
  // The three counts add up to the size of the board: 3+1+1 is 5, 6+1+1 is 8 and 8+2+2 is 12.
  for (const Case c : {Case{4, 3, 1, 1}, Case{5, 6, 1, 1}, Case{10, 6, 1, 1}, Case{11, 8, 2, 2}}) {
    // A fixed seed for each level makes the random part of the board the same on every run.
    engine::Random::InitState(uint64_t(c.level));
    const auto offers = MissionOffers::Generate(Line(Smallest(BoatCategory::Container), c.level));
    SCOPED_TRACE("level " + std::to_string(c.level));
    ASSERT_EQ(int(offers.size()), c.own + c.next + c.previous);
    EXPECT_EQ(Count(offers, 0), c.own);
    EXPECT_EQ(Count(offers, 1), c.next);
    EXPECT_EQ(Count(offers, 2) , c.previous);
    // The other categories take the first ports in list order (here also the nearest);
    // the two nearest of the remaining container jobs lead.
    const int k = c.next;
    // Rigs are skipped without being counted, and the first 2k ports are taken by the other two
    // groups. With k = 1 ports 1 and 2 are gone, so the container jobs start with 3 and 5, place 4
    // being a rig. With k = 2 ports 1, 2, 3 and 5 are gone, which leaves 6 and 7.
    std::vector<AllPorts> own;
    for (int i = 1, ports = 0; own.size() < 2; ++i)
      if (i % 5 != 4 && ++ports > 2 * k) own.push_back(AllPorts(i));
    EXPECT_EQ(offers[0].portName, own[0]);
    EXPECT_EQ(offers[1].portName, own[1]);
    // The randomly picked jobs are sorted in with the rest, so within a group the distance never
    // falls.
    EXPECT_TRUE(std::is_sorted(offers.begin(), offers.end(), [](const MissionInfo& a, const MissionInfo& b) {
      return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.distance < b.distance;
    }));
    for (const MissionInfo& o : offers) {
      // Indexed by sort order for a container ship. A rig job is a tanker job whichever group it
      // stands in.
      const BoatCategory expected[] = {BoatCategory::Container, BoatCategory::Cruise, BoatCategory::Tanker};
      EXPECT_EQ(o.category, o.isOilRig ? BoatCategory::Tanker : expected[o.sortOrder]);
      EXPECT_EQ(o.cargo % 100, 0);
      // Cargo is cut down to whole hundreds, so the lower bound is cut the same way: a minimum of
      // 1250 would allow 1200.
      EXPECT_GE(o.cargo, BoatCharacteristicList::GetMinCapacity(o.category) / 100 * 100);
      EXPECT_LT(o.cargo, BoatCharacteristicList::GetMaxCapacity(o.category));
    }
  }
}

TEST(MissionOffers, OilRigJobsJoinTheTankerGroupAtHalfAsMuchAgain) {
  // Tanker: rigs are own jobs; container ship: previous group; cruise ship: next group.
  const std::pair<BoatCategory, int> cases[] = {
      {BoatCategory::Tanker, 0}, {BoatCategory::Container, 2}, {BoatCategory::Cruise, 1}};
  for (auto [category, group] : cases) {
    auto request = Line(Smallest(category), 11);
    // No seed is set here, so the checks have to hold for whichever random jobs turn up.
    const auto offers = MissionOffers::Generate(request);
    for (const MissionInfo& o : offers)
      if (o.isOilRig) {
        EXPECT_EQ(o.sortOrder, group) << EnumName(category);
        EXPECT_EQ(o.category, BoatCategory::Tanker);
        EXPECT_EQ(o.prize, PrizeManager::GetPrize(o.distance, true, request.ship));
      }
  }
  // The tanker's rig job pays 1.5 times a port job of the same distance.
  EXPECT_EQ(PrizeManager::GetPrize(200, true, BoatName::Tanker_Ship_0),
            PrizeManager::GetPrize(200, false, BoatName::Tanker_Ship_0) * 3 / 2);
}

TEST(MissionOffers, AtAnOilRigEveryJobIsATankerJobWithTheNearestFirst) {
  auto request = Line(Smallest(BoatCategory::Cruise), 11, true);
  const auto offers = MissionOffers::Generate(request);
  ASSERT_EQ(offers.size(), 12u);
  // With a single category on the board no ports are taken by other groups first, so the nearest
  // two places lead.
  EXPECT_EQ(offers[0].portName, AllPorts(1));
  EXPECT_EQ(offers[1].portName, AllPorts(2));
  for (const MissionInfo& o : offers) {
    EXPECT_EQ(o.category, BoatCategory::Tanker);
    EXPECT_EQ(o.sortOrder, 0);
    // The rig rate applies to every job that starts at a rig, even one bound for an ordinary port.
    EXPECT_EQ(o.prize, PrizeManager::GetPrize(o.distance, true, request.ship));
  }
}

// The tutorial board is simply the five nearest places in order, with no random picks and no other
// categories.
TEST(MissionOffers, TutorialOffersTheNearestJobsOfTheShipsCategoryUnboosted) {
  auto request = Line(Smallest(BoatCategory::Container), 0);
  request.tutorial = true;
  const auto offers = MissionOffers::Generate(request);
  ASSERT_EQ(offers.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(offers[i].portName, AllPorts(i + 1));
    EXPECT_EQ(offers[i].category, BoatCategory::Container);
    EXPECT_EQ(offers[i].prize, PrizeManager::GetPrize(offers[i].distance, false, request.ship));
  }
  // Offer 3 is place 4, a rig. The loop above has already shown that it still counts as a
  // container job at the plain rate, so the rig flag alone changes neither during the tutorial.
  EXPECT_TRUE(offers[3].isOilRig);
}

TEST(MissionOffers, DistanceIsKilometresOnTheSeaAndFarPlacesAreNeverOffered) {
  MissionOffers::Request request{.currentPort = "Alexandria", .ship = BoatName::Tanker_Ship_0, .tutorial = true};
  request.shipPosition = {0, 3, 0};
  // Height is left out: 300 and 400 units across give 500, which is 50 km, whatever the -128 and
  // the ship's 3 say. Rome lies 20 million km off and is dropped, although the board has room for
  // it.
  request.places = {{AllPorts::Venice, {300, -128, 400}, false}, {AllPorts::Rome, {2e8f, 0, 0}, false}};
  const auto offers = MissionOffers::Generate(request);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_FLOAT_EQ(offers[0].distance, 50);
}

// Measured straight, Venice at 300 km would come before Rome at 350 km. By sea they are 900 and
// 400 km, so the order turns round.
TEST(MissionOffers, DistanceAndPrizeGoByTheWayBySeaFromTheCurrentPlace) {
  SeaRoutes routes;
  // The Venice route is stored towards Alexandria, the Rome route away from it, so a route must be
  // found from either end.
  routes.routes = {{.from = "Venice", .to = "Alexandria", .length = 9000, .points = {}},
                   {.from = "Alexandria", .to = "Rome", .length = 4000, .points = {}}};
  MissionOffers::Request request{.currentPort = "Alexandria", .ship = BoatName::Tanker_Ship_0, .tutorial = true};
  request.places = {{AllPorts::Alexandria, {0, 0, 0}, false},
                    {AllPorts::Venice, {3000, 0, 0}, false},
                    {AllPorts::Rome, {0, 0, 3500}, false},
                    {AllPorts::Nice, {0, 0, -2000}, false}};
  // The request holds only a pointer, so the routes must outlive the call to Generate.
  request.seaRoutes = &routes;
  const auto offers = MissionOffers::Generate(request);
  ASSERT_EQ(offers.size(), 3u);
  // Nearest first by the way by sea; a place the routes don't know is measured straight.
  const std::pair<AllPorts, float> expected[] = {{AllPorts::Nice, 200}, {AllPorts::Rome, 400}, {AllPorts::Venice, 900}};
  for (size_t i = 0; i < offers.size(); ++i) {
    EXPECT_EQ(offers[i].portName, expected[i].first);
    EXPECT_FLOAT_EQ(offers[i].distance, expected[i].second);
    EXPECT_EQ(offers[i].prize, PrizeManager::GetPrize(expected[i].second, false, request.ship));
  }
}

TEST(PrizeManager, PrizeScalesFromTheSmallestToTheLargestShipInWholeHundreds) {
  for (BoatCategory c : {BoatCategory::Tanker, BoatCategory::Container, BoatCategory::Cruise}) {
    // The smallest ship earns 800 a kilometre: 12.34 km makes 9872, cut down to 9800 and not
    // rounded to the nearest hundred.
    EXPECT_EQ(PrizeManager::GetPrize(12.34f, false, Smallest(c)), 9800) << EnumName(c);
    EXPECT_EQ(PrizeManager::GetPrize(100, false, Smallest(c)), 80000);
    EXPECT_EQ(PrizeManager::GetPrize(100, false, Largest(c)), 160000);
    // The rig rate comes on top of the ship's size: 160000 and half as much again.
    EXPECT_EQ(PrizeManager::GetPrize(100, true, Largest(c)), 240000);
  }
  // A distance of zero or less pays nothing and never gives a negative prize.
  EXPECT_EQ(PrizeManager::GetPrize(0, false, BoatName::Tanker_Ship_0), 0);
  EXPECT_EQ(PrizeManager::GetPrize(-5, false, BoatName::Tanker_Ship_0), 0);
}

}  // namespace
