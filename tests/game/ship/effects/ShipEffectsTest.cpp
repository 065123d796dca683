/*
 * Plays the ships' anchor, spark and sinking effects on their visual templates and checks when
 * each appears, where it is and when it goes. Tick advances the engine and then the ship's visual,
 * so time passes for an effect only through it or a direct engine frame. Ship hands out an
 * initialized visual, which a test then triggers and inspects between ticks.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/ship/effects/AnchorAnimationTrigger.h"
#include "game/ship/effects/FloatingObject.h"
#include "game/ship/livery/LiveryFixture.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1 / 60.f;

// The ships' real visual templates, ticked as the motion model ticks them.
class ShipEffectsTest : public LiveryFixture {
 protected:
  void SetUp() override {
    LiveryFixture::SetUp();
    Boot().CancelInvoke("LoadGraphics");  // the ship's sounds want the game's sound library; no title screen
  }
  // Throwing on a missing template fails the test with a message, and lets callers use a reference
  // without a null check.
  BoatVisual& Ship(BoatName boat) {
    BoatVisual* visual = Visual(boat);
    if (!visual) throw std::runtime_error("no visual template");
    visual->InitalizeBoat(UpgradeVisual{}, 0, 100, QualityLevel::Medium);
    return *visual;
  }
  static void Tick(BoatVisual& visual, float seconds, bool anchorDown, float speed = 0) {
    // Adding a half rounds to the nearest frame, so float error can't drop one: 2.5 s gives 150
    // frames, and kFrame itself gives exactly 1.
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) {
      engine::GameLoop::Frame(kFrame);
      visual.UpdateVisual(0, MyBoat::intactHull, anchorDown, 0, false, false, false, speed, 100, 0, 12);
    }
  }
  // Empty slots in the list are skipped, and one active splash is enough.
  static bool SplashShown(const BoatVisual& visual) {
    bool shown = false;
    for (const auto& splash : visual.anchorSplashParticle) shown |= splash && splash->activeSelf();
    return shown;
  }
};

TEST_F(ShipEffectsTest, TheAnchorSplashesWhenItsAnimationMeetsTheWaterAndTheChainsFollowIt) {
  for (BoatName boat : {BoatName::Tanker_Ship_0, BoatName::Cruise_Ship_6}) {
    SCOPED_TRACE(EnumName(boat));
    BoatVisual& ship = Ship(boat);
    ASSERT_TRUE(ship.anchorAnimator && ship.anchorChainLeft && ship.anchorChainRight);
    ASSERT_EQ(ship.anchorPointsLeft.size(), 2u);
    // Point 0 is the hawse, where the chain leaves the hull; point 1 is the anchor's head, which
    // the animation moves.
    engine::Transform* head = ship.anchorPointsLeft[1].get();
    const float hawse = ship.anchorPointsLeft[0]->position().y;
    ASSERT_GT(hawse, 0);

    ship.SetAnchorTrigger(AnchorPhase::Drop);
    bool splashedAboveWater = false;
    for (int i = 0; i < 150 && !SplashShown(ship); ++i) {
      // Overwritten before each tick, so after the loop it tells whether the head was still above
      // the water one frame before the splash appeared.
      splashedAboveWater = head->position().y > 0.05f;
      Tick(ship, kFrame, true);
    }
    ASSERT_TRUE(SplashShown(ship)) << "no splash in 2.5 s";
    EXPECT_FALSE(splashedAboveWater) << "the splash came before the anchor reached the sea";
    EXPECT_LT(head->position().y, 0.1f);
    EXPECT_EQ(ship.anchorChainLeft->positionCount(), 2);
    EXPECT_NEAR(ship.anchorChainLeft->GetPosition(1).y, head->position().y, 1e-4);
    Tick(ship, 2, true);
    EXPECT_LT(head->position().y, -0.5f) << "down on the bottom";

    ship.SetAnchorTrigger(AnchorPhase::Lift);
    EXPECT_FALSE(SplashShown(ship));
    // The anchor still counts as down while it is being lifted, which keeps the chains drawn. The
    // single tick with false afterwards is what clears their points.
    Tick(ship, 2.5f, true);
    EXPECT_NEAR(head->localPosition().y, 0, 1e-3) << "back in the hawse";
    Tick(ship, kFrame, false);
    EXPECT_EQ(ship.anchorChainLeft->positionCount(), 0);
    EXPECT_EQ(ship.anchorChainRight->positionCount(), 0);
  }
}

TEST_F(ShipEffectsTest, AnAnchorSplashWithNoShipListeningDoesNothing) {
  AnchorAnimationTrigger::TriggerAnchorSplashEvent();
  BoatVisual& ship = Ship(BoatName::Container_Ship_0);
  engine::Destroy(ship.gameObject());
  engine::GameLoop::Frame(kFrame);
  AnchorAnimationTrigger::TriggerAnchorSplashEvent();  // a destroyed ship has stopped listening
  // There is nothing to compare: the test passes if neither trigger crashes or throws.
  SUCCEED();
}

TEST_F(ShipEffectsTest, SparksShowAtTheFirstContactPointForTwoSeconds) {
  BoatVisual& ship = Ship(BoatName::Container_Ship_2);
  ASSERT_TRUE(ship.sparkleParticle);
  EXPECT_FALSE(ship.sparkleParticle->activeSelf());
  ship.ShowSparkleParticle(true, {3, 1, 4});
  ship.ShowSparkleParticle(true, {9, 9, 9});  // a second contact while shown does not move them
  EXPECT_TRUE(ship.sparkleParticle->activeSelf());
  EXPECT_EQ(ship.sparkleParticle->transform()->position(), Vector3(3, 1, 4));
  // The two ticks bracket the two seconds: 114 frames in, the sparks still show; 126 frames in,
  // they are gone.
  Tick(ship, 1.9f, false);
  EXPECT_TRUE(ship.sparkleParticle->activeSelf());
  Tick(ship, 0.2f, false);
  EXPECT_FALSE(ship.sparkleParticle->activeSelf());
}

TEST_F(ShipEffectsTest, DebrisRisesTowardTheSurfaceAndNeverPastIt) {
  // 5 m down at appear speed 2 and 60 frames a second: a thirtieth of the depth a frame.
  EXPECT_NEAR(FloatingObject::Rise(-5, 2, kFrame), -5 + 5 / 30.0f, 1e-5);
  // The step is depth times speed times time. Here that is 5 * 2 * 1 = 10 m for a depth of 5, so
  // the result is held at 0 instead of overshooting.
  EXPECT_EQ(FloatingObject::Rise(-5, 2, 1), 0);
  EXPECT_EQ(FloatingObject::Rise(-0.001f, 2, 5), 0) << "a long frame stops at the surface";
  EXPECT_EQ(FloatingObject::Rise(0, 2, kFrame), 0);
}

TEST_F(ShipEffectsTest, TheCruiseShipsSinkingFloatsItsDebrisUpAndTheRescueClearsIt) {
  BoatVisual& sinking = Ship(BoatName::Cruise_Ship_6);
  ASSERT_TRUE(sinking.floatingDebris);
  EXPECT_FALSE(sinking.floatingDebris->activeSelf());
  sinking.SinkBoat();
  // The debris has to appear between 2 s and 3.5 s after the sinking starts.
  Tick(sinking, 2, false);
  EXPECT_FALSE(sinking.floatingDebris->activeSelf()) << "the deck is not awash yet";
  Tick(sinking, 1.5f, false);
  ASSERT_TRUE(sinking.floatingDebris->activeSelf());
  engine::Transform* pieces = sinking.floatingDebris->transform();
  ASSERT_GT(pieces->childCount(), 4);
  for (int i = 0; i < pieces->childCount(); ++i) {
    const float y = pieces->GetChild(i)->position().y;
    EXPECT_LE(y, 0) << "started below the surface";
    EXPECT_GT(y, -5);
  }
  Tick(sinking, 6, false);
  // Each frame covers a share of the depth that is left, so the pieces close in on the surface
  // ever more slowly; hence a tolerance instead of exactly 0.
  for (int i = 0; i < pieces->childCount(); ++i) EXPECT_NEAR(pieces->GetChild(i)->position().y, 0, 0.05f);

  sinking.SosBoat();
  EXPECT_FALSE(sinking.floatingDebris->activeSelf());
  EXPECT_EQ(sinking.boatGraphic->localPosition(), Vector3(0));

  BoatVisual& tanker = Ship(BoatName::Tanker_Ship_3);
  EXPECT_FALSE(tanker.floatingDebris) << "only the cruise ship carries debris";
  // A ship without debris must take this call without harm; getting past it is the whole check.
  tanker.ActivateFloatingObjects();
}

}  // namespace
