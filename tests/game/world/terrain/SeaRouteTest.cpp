/*
 * Checks the stored table of sea routes between places against the land mask and the route
 * planner. The first test compares route lengths with straight lines, the second walks every
 * stored route leg by leg, and the third asks a table that could not be loaded. Place positions
 * come from the port properties, so moving a place without renewing the table makes the second
 * test fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/world/ports/PortProperties.h"
#include "game/world/terrain/SeaRoute.h"
#include "game/world/terrain/SeaRoutes.h"

namespace {

using engine::Vector2;

// World x and z become the x and y of the result. An unknown name marks the test as failed but
// does not stop it, and the origin is returned.
Vector2 PointOf(const std::string& name) {
  for (const PortSettings& place : PortProperties::Load().portList)
    if (place.portName == name) return {place.portPosition.position.x, place.portPosition.position.z};
  ADD_FAILURE() << "no place " << name;
  return {};
}

TEST(SeaRoutes, LandBetweenTwoPlacesLengthensTheWayOpenWaterDoesNot) {
  struct Case {
    const char* from;
    const char* to;
    bool landBetween;
  };
  for (const Case c : {Case{"Rome", "Carrack", true}, Case{"Palermo", "Tunis", true}, Case{"Split", "Istanbul", true},
                       Case{"Athens", "Thessaloniki", true}, Case{"Valencia", "Algiers", false},
                       Case{"Nice", "Algiers", false}, Case{"Callisto", "Benghazi", false}}) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    const Vector2 a = PointOf(c.from), b = PointOf(c.to);
    const float straight = glm::length(b - a);
    // Stops a pair whose straight line no longer fits its landBetween flag, before its length is
    // judged on a false basis.
    ASSERT_EQ(SeaRoute::InSight(LandMask::Get(), a, b), !c.landBetween) << "the fixture's premise";
    // The names are passed in reverse on purpose of the lookup: the table holds one route per
    // pair, and it must be found from either end.
    const auto sea = SeaRoutes::Get().Distance(c.to, c.from);
    ASSERT_TRUE(sea);
    if (c.landBetween)
      EXPECT_GT(*sea, straight * 1.08f);
    else
      EXPECT_NEAR(*sea, straight, straight * 0.01f);
  }
}

// The committed table must be what the planner makes of today's map and places.
TEST(SeaRoutes, EveryTwoPlacesHaveAWayByWaterAsThePlannerFindsIt) {
  const auto places = PortProperties::Load().portList;
  const SeaRoutes& table = SeaRoutes::Get();
  // One route per unordered pair: 31 places give 31 * 30 / 2 = 465.
  ASSERT_EQ(table.routes.size(), places.size() * (places.size() - 1) / 2);
  for (const SeaRoutes::Route& route : table.routes) {
    SCOPED_TRACE(route.from + " to " + route.to);
    ASSERT_GE(route.points.size(), 2u);
    EXPECT_LT(glm::length(route.points.front() - PointOf(route.from)), 0.1f);
    EXPECT_LT(glm::length(route.points.back() - PointOf(route.to)), 0.1f);
    // Each leg must be clear of land, not just the end points, because a ship follows the legs in
    // straight lines.
    for (size_t i = 1; i < route.points.size(); ++i)
      EXPECT_TRUE(SeaRoute::InSight(LandMask::Get(), route.points[i - 1], route.points[i])) << "leg " << i;
    EXPECT_NEAR(route.length, SeaRoute::Length(route.points.front(), route.points), 1);
  }
  // Only this pair is planned anew, and the comparison is by length, to within 1 unit, not point
  // by point.
  const Vector2 palermo = PointOf("Palermo"), tunis = PointOf("Tunis");
  const std::vector<Vector2> planned = SeaRoute::Plan(LandMask::Get(), palermo, tunis);
  EXPECT_NEAR(*table.Distance("Palermo", "Tunis"), SeaRoute::Length(palermo, planned), 1);
}

// A failed load gives an empty table that can still be asked: no distance and no routes.
TEST(SeaRoutes, AMissingTableKnowsNoWay) {
  const SeaRoutes table = SeaRoutes::Load("WorldMap/no-such-table");
  EXPECT_FALSE(table.Distance("Rome", "Carrack"));
  EXPECT_TRUE(table.Into("Rome").empty());
}

}  // namespace
