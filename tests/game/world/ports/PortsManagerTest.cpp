/*
 * Checks how the manager follows the ship: which places are active, which is nearest, whether the
 * ship is arriving, and which building lists a quality level uses. Most tests place the ports in
 * code and move the ship by calling UpdatePorts with a new position. The manager remembers earlier
 * updates, so the order of the distances within a case is part of the test.
 */
#include <gtest/gtest.h>

#include "tests/game/world/ports/PortsFixture.h"

using engine::Vector3;

namespace {

// Both lists are walked with one index and no length check, so they must be equally long.
struct StreamCase {
  const char* what;
  bool oilRig;
  std::vector<float> shipDistances;  // along x from the place, one update each
  std::vector<bool> active;          // after each update
};

class PortStreamingTest : public PortsFixture, public testing::WithParamInterface<StreamCase> {};

TEST_P(PortStreamingTest, LoadsAtTheShowLimitAndUnloadsOnlyBeyondTheHideLimit) {
  const StreamCase& c = GetParam();
  PortsManager& ports = Manager({{"Rome", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, c.oilRig}});
  for (size_t i = 0; i < c.shipDistances.size(); ++i) {
    ports.UpdatePorts({c.shipDistances[i], 0, 0});
    Frames(2);
    EXPECT_EQ(ports.GetAllPorts()[0].isActive, c.active[i]) << c.what << " at " << c.shipDistances[i];
    EXPECT_EQ(ports.IsLoaded(AllPorts::Rome), c.active[i]) << c.what << " at " << c.shipDistances[i];
  }
}

// The port stays off at 500.01, loads at 500, holds at 600 and unloads at 600.01. The rig loads at
// 1000 and unloads at 1200.1; coming back to 1000.5 does not reload it, because that is still
// beyond the show limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, PortStreamingTest,
    testing::Values(StreamCase{"port", false, {500.01f, 500, 600, 600.01f}, {false, true, true, false}},
                    StreamCase{"rig", true, {1000, 1200, 1200.1f, 1000.5f}, {true, true, false, false}}));

// The berth is 550 away, beyond the 500 limit for showing a port, and the rescue point 450, so the
// place is active only because the smaller distance counts.
TEST_F(PortsFixture, TheNearerOfBerthAndRescueCounts) {
  PortsManager& ports = Manager({{"Rome", {0, 0, 0}, {550, 0, 0}, {-450, 0, 0}}});
  ports.UpdatePorts({0, 0, 0});
  EXPECT_TRUE(ports.GetAllPorts()[0].isActive);
  EXPECT_FLOAT_EQ(ports.GetDistanceToClosestPort(), 450);
}

// The first update counts as arriving, having nothing before it to compare with. Staying at 800
// does not, 700 does, and 900 does not.
TEST_F(PortsFixture, ArrivingOnlyWhileTheNearestDistanceShrinks) {
  PortsManager& ports = Manager({{"Rome", {0, 0, 0}}});
  const std::vector<std::pair<float, bool>> steps = {{800, true}, {800, false}, {700, true}, {900, false}};
  for (auto [distance, arriving] : steps) {
    ports.UpdatePorts({distance, 0, 0});
    EXPECT_EQ(ports.IsArriving(), arriving) << distance;
  }
}

// From the origin both places are 100 away and list order decides. From x = 1 Rome is 99 away and
// Bari 101, so Rome wins in either order.
TEST_F(PortsFixture, EqualDistancesGoToThePlaceListedFirst) {
  for (bool romeFirst : {true, false}) {
    const Place rome{"Rome", {100, 0, 0}, {}, {}}, bari{"Bari", {-100, 0, 0}, {}, {}};
    PortsManager& ports = Manager(romeFirst ? std::vector{rome, bari} : std::vector{bari, rome});
    EXPECT_EQ(ports.GetClosestPortName({0, 0, 0}), romeFirst ? AllPorts::Rome : AllPorts::Bari);
    EXPECT_EQ(ports.GetClosestPortName({1, 0, 0}), AllPorts::Rome);
  }
}

// The lists are compared by address, since they are all empty and their contents could not tell
// them apart. Their order is checked as well.
TEST(PortLayoutLists, EachQualityAddsItsOwnLists) {
  PortGraphics layout;
  using L = std::vector<const std::vector<Building>*>;
  EXPECT_EQ(PortsManager::ListsFor(layout, QualityLevel::Low), (L{&layout.lowBuildings, &layout.lowProps}));
  EXPECT_EQ(PortsManager::ListsFor(layout, QualityLevel::Medium),
            (L{&layout.lowBuildings, &layout.lowProps, &layout.mediumBuildings, &layout.mediumProps}));
  EXPECT_EQ(PortsManager::ListsFor(layout, QualityLevel::High),
            (L{&layout.lowBuildings, &layout.lowProps, &layout.mediumBuildings, &layout.mediumProps,
               &layout.highBuildings, &layout.highProps}));
}

}  // namespace
