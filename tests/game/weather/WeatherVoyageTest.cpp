/*
 * Checks the game clock and the rain clouds inside a full voyage, with the level manager stepping
 * the weather. Each test boots the game, sets a port and starts a voyage, then lets it run for a
 * number of seconds. Rain is set off by standing a pooled cloud over the ship, never by calling
 * the weather directly, so the cloud's own detection of the ship is covered too.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/environment/GameTimeManager.h"
#include "game/weather/PoolingManager.h"
#include "game/weather/WeatherManager.h"
#include "game/voyage/VoyageFixture.h"

namespace {

using WeatherVoyage = VoyageFixture;

TEST_F(WeatherVoyage, AMinuteOfPlayIs32MinutesOfGameTimeAndAPauseStopsTheClock) {
  Boot();
  Status().SetCurrentPort("Barcelona");
  LevelManager& voyage = StartVoyage();
  const TimeSpan start = Status().GameTime();
  RunFor(60);
  voyage.GamePause(false);  // writes the checkpoint
  // Read after the pause, since that is when the status receives the current time. Sixty seconds
  // of play at 32 times real speed make 32 minutes, and the tolerance of 0.2 minutes equals about
  // 0.4 s of play.
  const double minutes = std::chrono::duration<double, std::ratio<60>>(Status().GameTime() - start).count();
  EXPECT_NEAR(minutes, 32, 0.2);
  const float hour = voyage.gameTimeManager->GetHourOfDay();
  // The clock was read after the pause, so two more seconds must leave the hour exactly the same.
  RunFor(2);
  EXPECT_EQ(voyage.gameTimeManager->GetHourOfDay(), hour);
  EXPECT_EQ(voyage.gameTimeManager->GetDeltaTime(), 0);
}

// Rain clouds from the voyage's own pool, stood over the ship.
class RainCloudVoyage : public VoyageFixture {
 protected:
  // Takes a cloud of the wanted level from the voyage's pool and places it 200 units above the
  // ship. It is moved first and activated last, so it is never active at its old place.
  engine::GameObject* CloudOverShip(LevelManager& voyage, PrecipitationLevel level) {
    WeatherManager* weather = voyage.GetWeatherManager();
    auto* pool = weather->GetComponent<PoolingManager>();
    WeatherCloudsProperties cloud = pool->GetCloud(WeatherType::Rain, level);
    if (!cloud.cloud) throw std::runtime_error("no rain cloud in the pool");
    const engine::Vector3 ship = voyage.GetBoatPosition();
    cloud.cloud->transform()->SetPosition({ship.x, 200, ship.z});
    cloud.cloud->SetActive(true);
    return cloud.cloud.get();
  }
  static void MoveAway(engine::GameObject* cloud) {
    cloud->transform()->SetPosition(cloud->transform()->position() + engine::Vector3(5000, 0, 0));
  }
};

TEST_F(RainCloudVoyage, SailingIntoARainCloudStartsItsRainAndLeavingAnyCloudStopsIt) {
  Boot();
  Status().SetCurrentPort("Barcelona");
  LevelManager& voyage = StartVoyage();
  WeatherManager* weather = voyage.GetWeatherManager();
  ASSERT_TRUE(weather);
  EXPECT_FALSE(weather->IsRaining());

  engine::GameObject* heavy = CloudOverShip(voyage, PrecipitationLevel::Heavy);
  RunFor(0.1f);
  EXPECT_TRUE(weather->IsRaining());
  EXPECT_EQ(weather->GetPrecipitationLevel(), PrecipitationLevel::Heavy);
  EXPECT_EQ(weather->GetDistanceFromStorm(), 0);
  // Just over the three-second ramp, so the ripples have reached the heavy cap of 3000 and the
  // volume is 1.
  RunFor(3.1f);
  EXPECT_EQ(weather->RippleParticles()->maxParticles(), 3000);
  EXPECT_EQ(weather->GetRainVolume(), 1);

  // The heavy cloud stays in place, so the ship is now inside both, and the cloud entered last
  // sets the level.
  engine::GameObject* light = CloudOverShip(voyage, PrecipitationLevel::Light);
  RunFor(0.1f);
  EXPECT_EQ(weather->GetPrecipitationLevel(), PrecipitationLevel::Light);
  MoveAway(light);
  RunFor(0.1f);
  EXPECT_FALSE(weather->IsRaining()) << "leaving one cloud stops the rain, though the ship is still in the other";
  EXPECT_EQ(weather->GetDistanceFromStorm(), 1);
  MoveAway(heavy);
  RunFor(3.1f);
  EXPECT_FALSE(weather->RippleParticles()->gameObject()->activeSelf());
}

}  // namespace
