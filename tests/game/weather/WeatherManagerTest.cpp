/*
 * Steps the weather by hand round a ship in an empty scene and checks rain, clouds, dome, fog,
 * pool and light. Weather() instantiates the weather template and initialises it at noon. Sail()
 * then advances the engine and the weather together in fixed frames, so expected values can be
 * worked out from the seconds sailed. The pool test works on a PoolingManager of its own, and the
 * last test swaps in a copy of the assets that lacks the sun.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/environment/DayTimeLightProperties.h"
#include "game/weather/PoolingManager.h"
#include "game/weather/WeatherManager.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1 / 60.f;

// The weather round a ship that lies still at the origin, heading +Z, at noon.
class WeatherManagerTest : public GameFixture {
 protected:
  // The ship is created here because Weather() passes its position and transform to Initialize.
  // Render settings are static and outlive a test, so they are reset both before and after it.
  void SetUp() override {
    GameFixture::SetUp();
    engine::World::Get().CreateScene("Sea");
    engine::RenderSettings::Reset();
    ship = GameObject::Create("Ship")->transform();
  }
  void TearDown() override {
    engine::RenderSettings::Reset();
    GameFixture::TearDown();
  }
  // Call this once the ship stands where the test wants it, and before Sail(), which uses the
  // weather pointer set here.
  WeatherManager& Weather(QualityLevel quality = QualityLevel::Medium) {
    auto original = engine::Resources::LoadTemplate("Light/WeatherObject");
    if (!original) throw std::runtime_error("no weather template");
    weather = engine::Instantiate(*original)->GetComponent<WeatherManager>();
    weather->Initialize(12, ship->position(), quality, ship);
    return *weather;
  }
  // Frames as the voyage runs them: the engine's tick, then the weather's step.
  void Sail(float seconds) {
    // Adding 0.5 rounds to the nearest frame. 1.5 s is 90 frames, but the float division may land
    // just under 90, and plain truncation would then lose a frame. Sail(kFrame) runs exactly one.
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) {
      engine::GameLoop::Frame(kFrame);
      weather->SetDayTime(12);
      weather->SetWeather(12, ship->position());
    }
  }
  static std::string Errors() {
    std::string out;
    for (const auto& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Error) out += line.text + "\n";
    return out;
  }
  // Drops the height, so that clouds are compared by their place over the sea alone.
  static Vector3 Foot(const engine::Transform& t) { return {t.position().x, 0, t.position().z}; }

  engine::Transform* ship = nullptr;
  WeatherManager* weather = nullptr;
};

TEST_F(WeatherManagerTest, EachLevelHasItsCaps) {
  WeatherManager& w = Weather();
  const struct {
    PrecipitationLevel level;
    float rain, ripple, splash;
  } cases[] = {{PrecipitationLevel::Light, 1000, 1000, 1000},
               {PrecipitationLevel::Medium, 1600, 2000, 1600},
               {PrecipitationLevel::Heavy, 2400, 3000, 2000}};
  for (const auto& c : cases) {
    w.SetPrecipitationLevel(c.level);
    EXPECT_EQ(w.maxRainParticle, c.rain);
    EXPECT_EQ(w.maxRippleParticle, c.ripple);
    EXPECT_EQ(w.maxSplashParticle, c.splash);
  }
}

TEST_F(WeatherManagerTest, HeavyRainRampsUpOverThreeSecondsAndFadesOutAfterTheColoursSwitchBack) {
  WeatherManager& w = Weather();
  engine::ParticleSystem* ripples = w.RippleParticles();
  engine::ParticleSystem* splashes = w.SplashParticles();
  ASSERT_TRUE(ripples && splashes);
  ASSERT_TRUE(ripples->transform()->IsChildOf(ship)) << "the rain falls round the ship";
  EXPECT_FALSE(ripples->gameObject()->activeSelf());

  // The level is set before the rain starts, because a shower keeps the strength it began with.
  w.SetPrecipitationLevel(PrecipitationLevel::Heavy);
  w.IsRaining(true);
  EXPECT_EQ(w.GetDistanceFromStorm(), 0) << "the storm palette at once";
  Sail(1.5f);
  // Halfway through the three-second ramp the cap is half of 3000. The tolerance of 20 allows for
  // one frame more or less, as a frame adds 3000 / 180, or about 17 particles.
  EXPECT_NEAR(ripples->maxParticles(), 1500, 20);
  EXPECT_NEAR(w.GetRainVolume(), 0.5f, 0.01f);
  EXPECT_TRUE(ripples->gameObject()->activeSelf());
  // Together with the first 1.5 s this makes 3.1 s, just past the end of the ramp, so the values
  // must now be exactly at their caps.
  Sail(1.6f);
  EXPECT_EQ(ripples->maxParticles(), 3000);
  EXPECT_EQ(splashes->maxParticles(), 2000);
  EXPECT_EQ(w.GetRainVolume(), 1);
  EXPECT_LE(ripples->particleCount(), 3000);

  w.IsRaining(false);
  EXPECT_EQ(w.GetDistanceFromStorm(), 1) << "the clear palette at once";
  Sail(1.5f);
  // The palette has already switched to clear, but the particles take their own three seconds to
  // go, so both objects must stay active until the count reaches 0.
  EXPECT_NEAR(ripples->maxParticles(), 1500, 20) << "the rain fades out";
  EXPECT_TRUE(ripples->gameObject()->activeSelf());
  Sail(1.6f);
  EXPECT_EQ(ripples->maxParticles(), 0);
  EXPECT_EQ(w.GetRainVolume(), 0);
  EXPECT_FALSE(ripples->gameObject()->activeSelf());
  EXPECT_FALSE(splashes->gameObject()->activeSelf());
}

TEST_F(WeatherManagerTest, ANewShipInFullRainIsRainedOnAtOnce) {
  WeatherManager& w = Weather();
  w.SetPrecipitationLevel(PrecipitationLevel::Heavy);
  w.IsRaining(true);
  Sail(3.1f);
  // The old ship's rain goes with it; the new one gets its own.
  for (engine::ParticleSystem* p : {w.RippleParticles(), w.SplashParticles()}) {
    // Climbs from the particle system to the ancestor attached directly to the ship, so that the
    // whole rain object is destroyed and not just one emitter. The loop relies on the emitter
    // being somewhere below the ship, as it would otherwise run past the topmost parent.
    engine::Transform* root = p->transform();
    while (root->parent() != ship) root = root->parent();
    engine::Destroy(root->gameObject());
  }
  w.InstantiateStropiPloaie();
  // One frame is enough to tell the cases apart: a ramp begun afresh would stand at about 17
  // ripples, while rain carried over at full strength shows 3000.
  Sail(kFrame);
  ASSERT_TRUE(w.RippleParticles());
  EXPECT_TRUE(w.RippleParticles()->gameObject()->activeSelf());
  EXPECT_EQ(w.RippleParticles()->maxParticles(), 3000);
  EXPECT_EQ(w.SplashParticles()->maxParticles(), 2000);
}

TEST_F(WeatherManagerTest, ALevelChangeMidShowerChangesNeitherItsStrengthNorItsFade) {
  WeatherManager& w = Weather();
  w.SetPrecipitationLevel(PrecipitationLevel::Light);
  w.IsRaining(true);
  Sail(1);
  w.SetPrecipitationLevel(PrecipitationLevel::Heavy);
  Sail(3);
  // After 4 s in total the ramp is long over, so 1000 is the light cap itself and not a value on
  // the way up to the heavy one.
  EXPECT_EQ(w.RippleParticles()->maxParticles(), 1000);
  w.IsRaining(false);
  Sail(3.1f);
  EXPECT_EQ(w.RippleParticles()->maxParticles(), 0);
  w.IsRaining(true);  // the next shower has the new level
  Sail(3.1f);
  EXPECT_EQ(w.RippleParticles()->maxParticles(), 3000);
  // The fade must start from the 3000 the shower really has. If it were worked out from the new
  // light cap, the count would not run evenly from 3000 to 0 in three seconds.
  w.SetPrecipitationLevel(PrecipitationLevel::Light);  // a lighter cloud entered mid-shower
  w.IsRaining(false);
  Sail(3.1f);
  EXPECT_EQ(w.RippleParticles()->maxParticles(), 0) << "the heavy shower still fades in 3 s";
  EXPECT_FALSE(w.RippleParticles()->gameObject()->activeSelf());
}

TEST_F(WeatherManagerTest, ACloudAt1700IsReplacedStraightAheadAndOneJustCloserStays) {
  WeatherManager& w = Weather();
  ASSERT_EQ(w.cloudsList.size(), 8u);
  engine::GameObject* far = w.cloudsList[0].cloud.cloud.get();
  engine::GameObject* near = w.cloudsList[1].cloud.cloud.get();
  // The two clouds stand on either side of the limit: a distance of exactly 1700 is already too
  // far, while 1699.9 is still kept.
  far->transform()->SetPosition({1700, 200, 0});
  near->transform()->SetPosition({0, 200, -1699.9f});
  Sail(5.3f);
  // Back in the pool, or out of it again as the new cloud ahead.
  EXPECT_TRUE(!far->activeSelf() || glm::length(Foot(*far->transform()) - Vector3(0, 0, 1500)) < 1);
  EXPECT_TRUE(near->activeSelf());
  EXPECT_EQ(Foot(*near->transform()), Vector3(0, 0, -1699.9f));
  ASSERT_EQ(w.cloudsList.size(), 8u);
  int ahead = 0;
  for (const auto& entry : w.cloudsList) {
    const Vector3 foot = Foot(*entry.cloud.cloud->transform());
    // Straight ahead is +Z, the ship's heading, so a replacement belongs at (0, 0, 1500). The
    // margin of one unit absorbs rounding in its placement.
    if (glm::length(foot - Vector3(0, 0, 1500)) < 1) ++ahead;
    if (entry.cloud.cloud.get() == near) EXPECT_NEAR(entry.distanceToPlayer, 1699.9f, 0.01f);
    EXPECT_EQ(entry.cloud.cloud->transform()->localPosition().y, 200);
  }
  EXPECT_EQ(ahead, 1) << "the cloud replacing entry 0 stands straight ahead";
}

TEST_F(WeatherManagerTest, TheDomeDriftsBetweenItsLimits) {
  WeatherManager& w = Weather();
  // The 1200 frames below last 20 s, which leaves room for about 100 targets at this interval.
  w.timeToUpdateHemisphereClouds = 0.2f;  // a target every few frames
  engine::ParticleSystem* dome = w.hemisphere.parentParticle.get();
  ASSERT_TRUE(dome);
  int targets = 0, last = w.hemisphere.parentParticleValue;
  for (int i = 0; i < 1200; ++i) {
    Sail(kFrame);
    // Counts changes of the target value. The same number drawn twice in a row goes unnoticed,
    // which is one reason why the final check asks for just over 20.
    if (w.hemisphere.parentParticleValue != last) ++targets, last = w.hemisphere.parentParticleValue;
    // Until the first new target appears the dome still has its starting count, which the limits
    // are not meant to judge.
    if (targets < 1) continue;
    ASSERT_GE(dome->maxParticles(), 20);
    ASSERT_LE(dome->maxParticles(), 699);
  }
  EXPECT_GT(targets, 20);
}

TEST_F(WeatherManagerTest, OnLowThereIsNoRingNoDistanceFogAndTheFogBankFollowsTheShip) {
  WeatherManager& w = Weather(QualityLevel::Low);
  EXPECT_TRUE(w.cloudsList.empty()) << "without clouds no rain can start";
  EXPECT_FALSE(engine::RenderSettings::fog);
  ship->SetPosition({300, 0, -40});
  // A single step must carry the fog bank along with the ship. It takes over x and z and lies one
  // unit below the water line, at y -1.
  Sail(kFrame);
  GameObject* fog = nullptr;
  for (int i = 0; i < w.transform()->childCount(); ++i)
    if (w.transform()->GetChild(i)->gameObject()->name() == "FogBank") fog = w.transform()->GetChild(i)->gameObject();
  ASSERT_TRUE(fog);
  const Vector3 at = fog->transform()->position();
  EXPECT_EQ(at, Vector3(300, -1, -40));
}

TEST_F(WeatherManagerTest, ThePoolHandsOutFreeCloudsAndGrowsWhenAllAreOut) {
  auto* pool = GameObject::Create("Weather")->AddComponent<PoolingManager>();
  pool->weatherCloudsProperties = {{WeatherType::Rain, PrecipitationLevel::Medium, "Light/Clouds/Cloud_Rain_Medium", {}}};
  pool->Initialize(pool->transform());
  ASSERT_EQ(pool->cloudsObjects.size(), 1u);
  WeatherCloudsProperties first = pool->GetCloud(WeatherType::Rain, PrecipitationLevel::Medium);
  EXPECT_EQ(first.cloud.get(), pool->cloudsObjects[0].cloud.get());
  // Making the first cloud active leaves the pool of one without an inactive cloud, so the second
  // request has to add another.
  first.cloud->SetActive(true);
  WeatherCloudsProperties second = pool->GetCloud(WeatherType::Rain, PrecipitationLevel::Medium);
  EXPECT_NE(second.cloud.get(), first.cloud.get());
  EXPECT_EQ(pool->cloudsObjects.size(), 2u);
  EXPECT_FALSE(pool->GetCloud(WeatherType::ClearSky, PrecipitationLevel::Heavy).cloud) << "no template, no cloud";
}

TEST_F(WeatherManagerTest, AMissingSunGivesOneErrorAndAClearNoon) {
  // Builds a private copy of the light assets and the skybox in the test's data folder, then takes
  // the sun's file out of the copy, so the real assets stay untouched.
  const std::filesystem::path assets = std::filesystem::path(data.path()) / "assets";
  std::filesystem::create_directories(assets);
  std::filesystem::copy(std::filesystem::path(std::string(MN_DEFAULT_ASSETS_DIR)) / "Light", assets / "Light",
                        std::filesystem::copy_options::recursive);
  std::filesystem::copy(std::filesystem::path(std::string(MN_DEFAULT_ASSETS_DIR)) / "Skybox.json", assets);
  std::filesystem::remove(assets / "Light" / "Game_Directional_Light.json");
  engine::ResourcePath::SetRoot(assets.string());  // the fixture puts the real assets back
  // Templates cached from the real folder would hide the missing file. The log is cleared too, so
  // that the count below covers just this weather object.
  engine::Resources::ClearCache();
  engine::Log::Clear();
  WeatherManager& w = Weather();
  // Asks for midnight on purpose: with the light fixed at noon the sky must stay bright blue, and
  // the missing sun may be reported just once over both calls.
  w.SetDayTime(0);
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1) << Errors();
  EXPECT_TRUE(engine::Log::Contains("Light/Game_Directional_Light", engine::LogLevel::Error));
  ASSERT_TRUE(w.GetDayTimeLightProperties());
  EXPECT_TRUE(w.GetDayTimeLightProperties()->IsFixedNoon());
  EXPECT_GT(engine::RenderSettings::skybox->GetColor("_SkyTopColor").b, 0.5f) << "noon at midnight";
}

}  // namespace
