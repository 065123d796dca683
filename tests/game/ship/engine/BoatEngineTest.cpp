#include <cmath>
#include <vector>

#include "ShipFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "game/controls/InGameInterface.h"
#include "game/core/GameStatusTracker.h"

namespace {

using Engine = ShipFixture;

// Full ahead to full astern: the whole way down to zero at the spool-down rate, one
// tick at a full sweep per second to get through idle, then astern at the spool-up rate.
TEST_F(Engine, ReversingSweepsDownThroughZeroThenBuildsAstern) {
  BoatEngine& boat = Launch(BoatName::Tanker_Ship_0, -1, -1, RoundFigures);
  Ticks(Levers(1), 10);
  ASSERT_FLOAT_EQ(boat.currentRPM, 10100);
  EXPECT_FLOAT_EQ(boat.power, 1);

  std::vector<float> changeTimes;
  while (boat.currentRPM != boat.targetRPM || changeTimes.empty()) {
    const float before = boat.currentRPM;
    Tick(Levers(-1));
    changeTimes.push_back(boat.currentRPMChangeTime);
    const float expected = before > 0 ? 10 : before >= -100 ? 1 : 5;
    ASSERT_EQ(boat.currentRPMChangeTime, expected) << "from " << before << " RPM";
    ASSERT_LE(std::abs(boat.currentRPM - before), 10000 / expected * kStep + 1e-2f);
    ASSERT_LT(changeTimes.size(), 2000u);
  }
  EXPECT_FLOAT_EQ(boat.currentRPM, -4100);
  EXPECT_NEAR(boat.power, -4100.f / 10100, 1e-6f);
  EXPECT_EQ(std::count(changeTimes.begin(), changeTimes.end(), 1.f), 1) << "zero to past idle in one tick";
}

TEST_F(Engine, DeadBandIdlesWithoutThrust) {
  for (float lever : {0.f, 0.09f, -0.09f}) {
    BoatEngine& boat = Launch(BoatName::Tanker_Ship_0, -1, -1, RoundFigures);
    Ticks(Levers(lever), 3);
    EXPECT_EQ(boat.targetRPM, 100) << lever;
    EXPECT_EQ(boat.currentRPM, 100) << lever;
    EXPECT_EQ(boat.enginePower, 0) << lever;
    EXPECT_LT(boat.GetBoatSpeed(), 1e-3f) << lever;
    engine::DestroyImmediate(boat.gameObject());
  }
}

// An empty tank or a dead hull lets every engine spool down to a standstill and
// repeats the warning every two seconds.
TEST_F(Engine, DeadEngineSpoolsToZeroAndWarns) {
  struct Case {
    float fuel, life;
    const char* warning;
  };
  std::vector<std::string> shown;
  int token = 0;
  InGameInterface::onShowText.Add(&token, [&](const std::string& text, int priority, bool sos, SoundNames) {
    if (priority == 1000 && sos) shown.push_back(text);
  });
  for (const Case& c : {Case{0, -1, "OUT OF FUEL"}, Case{-1, 0, "ENGINE FAILURE"}}) {
    shown.clear();
    BoatEngine& boat = Launch(BoatName::Tanker_Ship_0, c.fuel, c.life, RoundFigures);
    Ticks(Levers(1, 0, 1, -1), 4.1f);
    EXPECT_EQ(boat.targetRPM, 0);
    EXPECT_EQ(boat.currentRPM, 0);
    EXPECT_EQ(boat.rpmFrontSideEngine, 0);
    EXPECT_EQ(boat.currentRpmBackSideEngine, 0);
    EXPECT_EQ(boat.enginePower, 0);
    ASSERT_EQ(shown.size(), 2u) << c.warning;
    EXPECT_NE(shown[0].find(c.warning), std::string::npos) << shown[0];
    EXPECT_EQ(boat.GetBoatFuel(), c.fuel == 0 ? 0 : 1600) << "no fuel burnt and never below zero";
    engine::DestroyImmediate(boat.gameObject());
  }
  InGameInterface::onShowText.RemoveAll(&token);
}

// Every ship steaming at a coast, ahead or astern, is held to a speed it can stop
// from and comes to rest a couple of metres short of the land; one lying a few metres
// off still creeps closer.
TEST_F(Engine, EveryShipStopsShortOfTheCoastItSteamsAt) {
  struct Case {
    float metres, lever;  // coast from the ship's end that faces it
  };
  for (int n = 0; n < EnumCount<BoatName>(); ++n) {
    for (const Case& c : {Case{150, 1}, Case{60, -1}, Case{8, 1}}) {
      const BoatName name = BoatName(n);
      BoatEngine& boat = Launch(name);
      const float reach = c.lever > 0 ? boat.frontPoint->localPosition().z : -boat.backPoint->localPosition().z;
      engine::GameObject* coast = Coast((c.metres + reach) * c.lever);
      float closest = c.metres;
      for (float t = 0; t < 150; t += kStep) {
        Tick(Levers(c.lever));
        closest = std::min(closest, c.metres - std::abs(boat.transform()->position().z));
      }
      SCOPED_TRACE(testing::Message() << EnumName(name) << " " << c.metres << " m, lever " << c.lever);
      EXPECT_GT(closest, 1);
      EXPECT_LT(closest, 5);
      EXPECT_LT(boat.GetBoatSpeed(), 0.2f);
      engine::DestroyImmediate(boat.gameObject());
      engine::DestroyImmediate(coast);
    }
  }
}

// Land costs nothing; traffic 10 and anything else 5 per m/s, once the tutorial is past.
TEST_F(Engine, ImpactDamageDependsOnWhatWasHit) {
  struct Case {
    const char* layer;
    bool tutorialSeen;
    float damage;
  };
  for (const Case& c : {Case{"Bot", false, 0}, Case{"Map", true, 0}, Case{"Bot", true, 30},
                        Case{"Default", true, 15}, Case{"Harbor", true, 15}}) {
    if (c.tutorialSeen) Status().MarkAsSeen(ShowOneTime::TutorialAnchor);
    BoatEngine& boat = Launch();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->SetLayer(engine::LayerMask::NameToLayer(c.layer));
    engine::Collision hit;
    hit.gameObject = other;
    hit.relativeVelocity = engine::Vector3(0, 0, 3);
    engine::ContactPoint contact;
    contact.point = engine::Vector3(0, 0, 3);
    hit.contacts.push_back(contact);
    boat.OnCollisionEnter(hit);
    EXPECT_NEAR(boat.GetBoatLife(), 100 - c.damage, 1e-4f) << c.layer << " tutorial seen " << c.tutorialSeen;
    engine::DestroyImmediate(boat.gameObject());
    engine::DestroyImmediate(other);
  }
}

TEST_F(Engine, ThrustersReadOutATenthOfTheirRPM) {
  BoatEngine& boat = Launch(BoatName::Tanker_Ship_0, -1, -1, RoundFigures);
  Ticks(Levers(0, 0, 1, -0.5f), 5.1f);
  EXPECT_FLOAT_EQ(boat.GetBoatFrontEngineRPM(), 1000);
  EXPECT_FLOAT_EQ(boat.GetBoatBackEngineRPM(), -500);
}

// Drift is turned onto the heading only when steaming ahead with hands off the helm
// and the thrusters. The engines give no thrust here, so only the correction can turn
// the velocity.
TEST_F(Engine, HeadingCorrectionOnlyWhenSteamingStraightAhead) {
  struct Case {
    InputProperties input;
    bool corrects;
  };
  for (const Case& c : {Case{Levers(1), true}, Case{Levers(0.5f, 0, 0.29f, -0.29f), true},
                        Case{Levers(1, 0.2f), false}, Case{Levers(1, 0, 0.3f), false}, Case{Levers(1, 0, 0, -0.3f), false},
                        Case{Levers(0), false}, Case{Levers(-0.5f), false}}) {
    BoatEngine& boat = Launch(BoatName::Tanker_Ship_0, -1, -1, [](BoatProperties& p) { p.maxEnginePower = 0; });
    boat.rb->SetVelocity(engine::Vector3(1, 0, 1));
    Tick(c.input);
    const engine::Vector3 v = boat.Velocity();
    const float drift = std::atan2(v.x, v.z) * 180 / float(M_PI);
    if (c.corrects) {
      EXPECT_GT(drift, 43.5f);  // about a fiftieth of the drift goes per tick
      EXPECT_LT(drift, 44.5f);
    } else {
      EXPECT_NEAR(drift, 45, 1e-3f);
    }
    engine::DestroyImmediate(boat.gameObject());
  }
}

TEST_F(Engine, CloudNamesSetTheRain) {
  struct Case {
    const char* name;
    PrecipitationLevel level;
  };
  for (const Case& c : {Case{"CloudsLight", PrecipitationLevel::Light}, Case{"Medium_3", PrecipitationLevel::Medium},
                        Case{"LightMedium", PrecipitationLevel::Light}, Case{"Storm", PrecipitationLevel::Heavy},
                        Case{"light", PrecipitationLevel::Heavy}})
    EXPECT_EQ(BoatEngine::PrecipitationOfCloud(c.name), c.level) << c.name;
}

// A pause keeps what the ship was doing and holds it still; a stop keeps the stopped
// ship, so resuming starts again at idle from standstill.
TEST_F(Engine, PauseResumesWhereItWasAndStopResumesAtIdle) {
  BoatEngine& boat = Launch(BoatName::Tanker_Ship_0, -1, -1, RoundFigures);
  Ticks(Levers(1, 0.6f, 0.5f, 0.4f), 3);
  const float rpm = boat.currentRPM, rudder = boat.backRudderRotationY, bow = boat.currentRpmFrontSideEngine;
  const float bowForce = boat.frontEnginePower, power = boat.enginePower;
  const engine::Vector3 velocity = boat.Velocity();
  ASSERT_GT(glm::length(velocity), 0.1f);

  boat.PauseBoat();
  EXPECT_EQ(boat.currentRPM, 100);
  EXPECT_EQ(boat.targetRPM, 100);
  EXPECT_EQ(boat.backRudderRotationY, 0);
  EXPECT_EQ(boat.currentRpmFrontSideEngine, 0);
  EXPECT_EQ(glm::length(boat.Velocity()), 0);

  boat.ResumeBoat();
  EXPECT_EQ(boat.currentRPM, rpm);
  EXPECT_EQ(boat.backRudderRotationY, rudder);
  EXPECT_EQ(boat.currentRpmFrontSideEngine, bow);
  EXPECT_EQ(boat.frontEnginePower, bowForce);
  EXPECT_EQ(boat.enginePower, power);
  EXPECT_NEAR(glm::length(boat.Velocity() - velocity), 0, 1e-5f);

  boat.StopBoatEngie();
  boat.ResumeBoat();
  EXPECT_EQ(boat.currentRPM, 100);
  EXPECT_EQ(boat.enginePower, 0);
  EXPECT_EQ(boat.currentRpmFrontSideEngine, 0);
  EXPECT_EQ(glm::length(boat.Velocity()), 0);
}

// Whatever tilts the hull, every tick ends level at the waterline, the yaw kept.
TEST_F(Engine, EveryTickEndsLevel) {
  BoatEngine& boat = Launch();
  for (int i = 0; i < 200; ++i) {
    if (i % 50 == 0) boat.transform()->SetEulerAngles(engine::Vector3(4, boat.transform()->eulerAngles().y, -6));
    const float yaw = boat.transform()->eulerAngles().y;
    Tick(Levers(1, 1, -1, 1));
    ASSERT_NEAR(boat.transform()->up().y, 1, 1e-6f) << "tick " << i;
    ASSERT_NEAR(boat.transform()->position().y, 0, 1e-4f) << "tick " << i;
    if (i % 50 == 0) {
      EXPECT_LT(std::abs(engine::Mathf::DeltaAngle(yaw, boat.transform()->eulerAngles().y)), 2);
    }
  }
  EXPECT_GT(boat.transform()->eulerAngles().y, 10) << "the helm turned it to starboard";
}

}  // namespace
