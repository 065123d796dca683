/*
 * Sends design and progression events through the booted game's analytics and checks that each one
 * reaches both the log and the journal file.
 */
#include <gtest/gtest.h>

#include "game/online/AnalyticsManager.h"
#include "support/GameFixture.h"

namespace {

class Analytics : public GameFixture {};

TEST_F(Analytics, EventsReachTheLogAndTheJournal) {
  AnalyticsManager& analytics = *Boot().Analytics();
  analytics.NewDesignEvent("Shop:Initiate");
  analytics.NewDesignEvent("VideoWatched:ShopCoins", 2.5f);
  analytics.NewProgressionEvent(LevelStatus::Complete, "Palermo");

  // A value is appended as " = 2.5" without trailing zeros; an event without one keeps its bare
  // name.
  for (const char* event : {"Shop:Initiate", "VideoWatched:ShopCoins = 2.5", "Progression event Complete Palermo"}) {
    EXPECT_TRUE(Logged(event)) << event;
    EXPECT_NE(data.Read("analytics.log").find(event), std::string::npos) << event;
  }
  EXPECT_NE(data.Read("analytics.log").find("Analytics started"), std::string::npos) << "started at start-up";
}

}  // namespace
