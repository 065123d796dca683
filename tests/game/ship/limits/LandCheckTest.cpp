#include "LimitsFixture.h"

namespace {

// A voyage's hull: 300 m rays, the anchor tutorial seen so grounding hurts.
class LandCheck : public LimitsFixture {
 protected:
  void SetUp() override {
    LimitsFixture::SetUp();
    SeeAnchorTutorial();
    hull.Initialize(-1, 300);
  }
  DamageManager hull;
};

TEST_F(LandCheck, NoLandLeavesEveryControlFree) {
  Coast(0, 310);
  Coast(90, 10, "Default");
  const InputLimitation limits = hull.CheckCollisions(*boat, 20);
  EXPECT_EQ(limits.frontPower, 1);
  EXPECT_EQ(limits.rightPower, 1);
  EXPECT_EQ(limits.backPower, 1);
  EXPECT_EQ(limits.leftPower, 1);
  EXPECT_FALSE(limits.shallowWaters);
  EXPECT_EQ(limits.distanceToLand, 10000);
  EXPECT_EQ(hull.Life(), 100);
}

// Land ahead at 20 km/h: free beyond 25 m, fading to nothing at 15 m, the hull scraped
// only from 25 m to 15 m, both ends included; shallow water from 50 m in.
TEST_F(LandCheck, LandAheadFadesTheAheadThrust) {
  struct Case {
    float metres, frontPower, damage;
    bool shallow;
  };
  for (const Case& c : {Case{299, 1, 0, false}, Case{51, 1, 0, false}, Case{50, 1, 0, true}, Case{25, 1, 2, true},
                        Case{20, 0.5f, 2, true}, Case{15, 0, 2, true}, Case{14.9f, 0, 0, true}, Case{3, 0, 0, true}}) {
    DamageManager ship;
    ship.Initialize(-1, 300);
    engine::BoxCollider* coast = Coast(0, c.metres);
    const InputLimitation limits = ship.CheckCollisions(*boat, 20);
    EXPECT_NEAR(limits.frontPower, c.frontPower, 1e-3f) << c.metres << " m";
    EXPECT_NEAR(ship.Life(), 100 - c.damage, 1e-3f) << c.metres << " m";
    EXPECT_EQ(limits.shallowWaters, c.shallow) << c.metres << " m";
    EXPECT_NEAR(limits.distanceToLand, c.metres, 1e-3f);
    EXPECT_EQ(limits.backPower, 1);
    engine::DestroyImmediate(coast->gameObject());
  }
}

TEST_F(LandCheck, EachSideCutsItsOwnShareWhateverTheHeading) {
  boat->SetEulerAngles(engine::Vector3(0, 135, 0));
  struct Case {
    float yaw;
    float InputLimitation::*share;
  };
  for (const Case& c : {Case{0, &InputLimitation::frontPower}, Case{90, &InputLimitation::rightPower},
                        Case{180, &InputLimitation::backPower}, Case{270, &InputLimitation::leftPower}}) {
    engine::BoxCollider* coast = Coast(c.yaw, 20);
    const InputLimitation limits = hull.CheckCollisions(*boat, 0);
    EXPECT_NEAR(limits.*c.share, 0.5f, 1e-3f) << c.yaw;
    EXPECT_NEAR(limits.frontPower + limits.rightPower + limits.backPower + limits.leftPower, 3.5f, 1e-3f) << c.yaw;
    engine::DestroyImmediate(coast->gameObject());
  }
}

TEST_F(LandCheck, EveryFadingSideScrapesAndTheLastHittingRayReportsDistance) {
  Coast(0, 18);
  Coast(90, 20);
  const InputLimitation limits = hull.CheckCollisions(*boat, 10);
  EXPECT_NEAR(limits.distanceToLand, 20, 1e-3f) << "the last direction that hit, not the nearest nor a miss";
  EXPECT_NEAR(hull.Life(), 98, 1e-3f) << "1 life per fading side at 10 km/h";

  hull.CheckCollisions(*boat, 10);
  EXPECT_NEAR(hull.Life(), 96, 1e-3f) << "and again on every check";
}

TEST_F(LandCheck, ShortRaysOfAFreshHullMissDistantLand) {
  DamageManager harbourHull;
  harbourHull.Initialize(-1, 50);
  Coast(0, 60);
  const InputLimitation limits = harbourHull.CheckCollisions(*boat, 0);
  EXPECT_EQ(limits.distanceToLand, 10000);
  EXPECT_FALSE(limits.shallowWaters);
}

}  // namespace
