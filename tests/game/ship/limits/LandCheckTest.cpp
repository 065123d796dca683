#include "LimitsFixture.h"

namespace {

// A voyage's hull: 300 m rays, a hull reaching 3 m fore and aft and 0.5 m to each side,
// the anchor tutorial seen so grounding hurts.
class LandCheck : public LimitsFixture {
 protected:
  static constexpr float kBow = 3, kBeam = 0.5f;
  void SetUp() override {
    LimitsFixture::SetUp();
    SeeAnchorTutorial();
    hull.Initialize(-1, 300);
    hull.SetHullReach(kBow, kBeam, kBow, kBeam);
  }
  DamageManager hull;
};

TEST_F(LandCheck, NoLandLeavesEveryControlFree) {
  Coast(0, 310);
  Coast(90, 10, "Default");
  const InputLimitation limits = hull.CheckCollisions(*boat, boat->forward() * 5.f);
  EXPECT_EQ(limits.frontPower, 1);
  EXPECT_EQ(limits.rightPower, 1);
  EXPECT_EQ(limits.backPower, 1);
  EXPECT_EQ(limits.leftPower, 1);
  EXPECT_FALSE(limits.shallowWaters);
  EXPECT_EQ(limits.distanceToLand, 10000);
  EXPECT_EQ(hull.Life(), 100);
}

// Land ahead, by the clearance from the bow and the speed toward it: free beyond 5 m
// plus six seconds of way, cut within 2 m plus that. Shallow water only while still
// closing in with the control cut, grounding only when driving onto the land.
TEST_F(LandCheck, LandAheadLimitsTheAheadThrustBySpeed) {
  struct Case {
    float clearance, closing, frontPower;
    bool shallow;
    float damage;
  };
  const Case cases[] = {
      {6, 0, 1, false, 0},        {3.5f, 0, 0.5f, false, 0},   {2, 0, 0, false, 0},
      {0.2f, 0, 0, false, 0},     // lying at a quay
      {11, 1, 1, false, 0},       {9.5f, 1, 0.5f, false, 0},   {7.9f, 1, 0, true, 0},
      {39.5f, 6, 0.5f, false, 0}, // full speed far out already eases off
      {1, 0.05f, 0, false, 0},    // creeping up to a quay
      {3.5f, -2, 0.5f, false, 0}, // backing away
      {0.3f, 2, 0, true, 0.72f},  // 0.1 per km/h toward the land
  };
  for (const Case& c : cases) {
    DamageManager ship;
    ship.Initialize(-1, 300);
    ship.SetHullReach(kBow, kBeam, kBow, kBeam);
    engine::BoxCollider* coast = Coast(0, kBow + c.clearance);
    const InputLimitation limits = ship.CheckCollisions(*boat, boat->forward() * c.closing);
    SCOPED_TRACE(testing::Message() << c.clearance << " m at " << c.closing << " m/s");
    EXPECT_NEAR(limits.frontPower, c.frontPower, 1e-3f);
    EXPECT_EQ(limits.shallowWaters, c.shallow);
    EXPECT_NEAR(ship.Life(), 100 - c.damage, 1e-3f);
    EXPECT_NEAR(limits.distanceToLand, kBow + c.clearance, 1e-3f);
    EXPECT_EQ(limits.backPower, 1);
    engine::DestroyImmediate(coast->gameObject());
  }
}

// Every side measures from its own end of the hull and its own speed toward the land.
TEST_F(LandCheck, EachSideLimitsItsOwnShareWhateverTheHeading) {
  boat->SetEulerAngles(engine::Vector3(0, 135, 0));
  struct Case {
    float yaw, reach;
    float InputLimitation::*share;
  };
  for (const Case& c : {Case{0, kBow, &InputLimitation::frontPower}, Case{90, kBeam, &InputLimitation::rightPower},
                        Case{180, kBow, &InputLimitation::backPower}, Case{270, kBeam, &InputLimitation::leftPower}}) {
    engine::BoxCollider* coast = Coast(c.yaw, c.reach + 6.5f);
    const engine::Vector3 toward = engine::EulerToQuaternion(engine::Vector3(0, c.yaw, 0)) * boat->forward();
    const InputLimitation limits = hull.CheckCollisions(*boat, toward * 0.5f);
    EXPECT_NEAR(limits.*c.share, 0.5f, 1e-3f) << c.yaw;
    EXPECT_NEAR(limits.frontPower + limits.rightPower + limits.backPower + limits.leftPower, 3.5f, 1e-3f) << c.yaw;
    engine::DestroyImmediate(coast->gameObject());
  }
}

TEST_F(LandCheck, TheLastHittingRayReportsTheDistance) {
  Coast(0, 18);
  Coast(90, 20);
  EXPECT_NEAR(hull.CheckCollisions(*boat, engine::Vector3(0)).distanceToLand, 20, 1e-3f)
      << "the last direction that hit, not the nearest nor a miss";
}

TEST_F(LandCheck, ShortRaysOfAFreshHullMissDistantLand) {
  DamageManager harbourHull;
  harbourHull.Initialize(-1, 50);
  Coast(0, 60);
  const InputLimitation limits = harbourHull.CheckCollisions(*boat, boat->forward() * 10.f);
  EXPECT_EQ(limits.distanceToLand, 10000);
  EXPECT_FALSE(limits.shallowWaters);
}

}  // namespace
