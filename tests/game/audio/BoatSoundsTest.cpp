/*
 * Checks how a ship's sounds and the weather effects follow the state of the game. The ship tests
 * feed BoatSounds an rpm, a distance to the port and a rain strength through UpdateSounds, then
 * read the volume, pitch and clip of the single sounds. Expected volumes are scaled by the game's
 * effects volume, which Fx reads from the running GameManager. The weather test instead lets
 * frames pass, since its fades take time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/audio/BoatSounds.h"
#include "game/audio/SeagullSound.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/audio/SoundsEffects.h"
#include "game/audio/DrivenSound.h"
#include "game/core/GameManager.h"
#include "support/GameFixture.h"

namespace {

constexpr float kIdle = 100, kMaxRpm = 10000;

class ShipSounds : public GameFixture {
 protected:
  // Past the start-up's change of scene, so what a test makes stays.
  void Started() {
    Boot();
    Frames(150);
  }
  // Boots the game first, since Fx and the sounds need its services. The object's name is that of
  // a real ship, whose sound limits the first test relies on.
  BoatSounds& Ship() {
    Started();
    auto* sounds = engine::GameObject::Create("Tanker_Ship_0")->AddComponent<BoatSounds>();
    sounds->Initialize(kIdle, kMaxRpm);
    return *sounds;
  }
  static float Fx() { return GameManager::Instance()->SoundLoader()->fxVolume; }
};

TEST_F(ShipSounds, TheEngineFollowsTheRpmBetweenItsLimits) {
  BoatSounds& ship = Ship();
  const SoundCategory limits = ship.soundProperties.GetSoundCategory(SoundType::ExteriorEngine);
  // With equal limits every share would give the same pitch, and the checks below would prove
  // nothing.
  ASSERT_LT(limits.minPitch, limits.maxPitch) << "the tanker's asset gives the engine a range";
  struct Case {
    float rpm, share;
  };
  // The share is the rpm's size over idle plus maximum, 10100. Idle gives 100 / 10100, about 0.01,
  // and -5050 gives 0.5, so running astern sounds like running ahead.
  for (const Case& c : {Case{kIdle, kIdle / (kIdle + kMaxRpm)}, Case{kIdle + kMaxRpm, 1}, Case{-5050, 0.5f}}) {
    SCOPED_TRACE(c.rpm);
    ship.UpdateSounds(c.rpm, false, 100, 0);
    SpecialSounds& engine = *ship.engineLoopSpecialSound;
    EXPECT_TRUE(engine.IsPlaying());
    EXPECT_NEAR(engine.GetVolume(), Fx() * (limits.minVolume + (limits.maxVolume - limits.minVolume) * c.share), 1e-5);
    EXPECT_NEAR(engine.GetPitch(), limits.minPitch + (limits.maxPitch - limits.minPitch) * c.share, 1e-5);
  }
}

TEST_F(ShipSounds, OnlyACameraOfTheOtherPositionChangesTheClips) {
  BoatSounds& ship = Ship();
  ship.UpdateSounds(kIdle, false, 100, 0);
  // Lets the clip play on, so a restart would show as a smaller time.
  Frames(30);
  const float played = ship.engineLoopSpecialSound->audioSource->time();
  ship.ChangeSoundPosition(SoundPosition::Exterior, false);
  EXPECT_GE(ship.engineLoopSpecialSound->audioSource->time(), played) << "not restarted";
  ship.ChangeSoundPosition(SoundPosition::Interior, false);
  EXPECT_EQ(ship.engineLoopSpecialSound->audioClip->name, "Sounds/Boats/Tanker_EngineInterior");
  EXPECT_EQ(ship.ambientSpecialSound->audioClip->name, "Sounds/Boats/Sea_Interior");
  EXPECT_EQ(ship.rainSpecialSound->audioClip->name, "Sounds/Rain/Interior");
  // A new clip starts from its beginning.
  EXPECT_FLOAT_EQ(ship.engineLoopSpecialSound->audioSource->time(), 0);
}

TEST_F(ShipSounds, ThePortFadesInNearAPortAndGullsCryOnlyClose) {
  BoatSounds& ship = Ship();
  struct Case {
    float distance, port;  // how much of the port's sounds is heard, 0..1
    bool gulls;
  };
  // Full at 10, half at 30 and silent at 60. The sea's ambience takes the remaining share, so the
  // two cross-fade.
  for (const Case& c : {Case{10, 1, true}, Case{30, 0.5f, false}, Case{60, 0, false}}) {
    SCOPED_TRACE(c.distance);
    ship.UpdateSounds(kIdle, false, c.distance, 0);
    EXPECT_NEAR(ship.ambientPortIndustrialSpecialSound->GetVolume(),
                Fx() * c.port * ship.ambientPortIndustrialSpecialSound->maxVolume, 1e-5);
    EXPECT_NEAR(ship.ambientSpecialSound->GetVolume(), Fx() * (1 - c.port) * ship.ambientSpecialSound->maxVolume,
                1e-5);
    EXPECT_EQ(ship.Seagulls()->AllowSound, c.gulls);
  }
  // A place of no country: its ambience is silent and the gulls keep what they had.
  ship.UpdateSounds(kIdle, false, 10, 0);
  // The call before this turned the gulls on. At 60 they would normally go quiet, but without a
  // country their setting is left alone.
  ship.ChangeCountryAudioClip(CountryName::None);
  ship.UpdateSounds(kIdle, false, 60, 0);
  EXPECT_FLOAT_EQ(ship.countrySpecialSound->GetVolume(), 0);
  EXPECT_TRUE(ship.Seagulls()->AllowSound);
}

TEST_F(ShipSounds, RainWaitsForTheStormCheck) {
  BoatSounds& ship = Ship();
  // Full rain strength alone doesn't start the sound; the wave clip has to be chosen first.
  ship.UpdateSounds(kIdle, false, 100, 1);
  EXPECT_FALSE(ship.rainSpecialSound->IsPlaying());
  ship.ChangeAmbientPortWawesAudioClip(true);
  EXPECT_EQ(ship.ambientPortWawesSpecialSound->audioClip->name, "Sounds/Port/StormWaves");
  ship.UpdateSounds(kIdle, false, 100, 0.5f);
  EXPECT_TRUE(ship.rainSpecialSound->IsPlaying());
  // Once started, the volume follows the strength: 0.5 gives half of the sound's maximum.
  EXPECT_NEAR(ship.rainSpecialSound->GetVolume(), Fx() * ship.rainSpecialSound->maxVolume * 0.5f, 1e-5);
}

TEST_F(ShipSounds, AWeatherEffectFadesInOnceAndOutToAStop) {
  Started();
  auto* effects = engine::GameObject::Create("Weather")->AddComponent<SoundsEffects>();
  // One frame lets the component start and fill its list of effects.
  Frames(1);
  ASSERT_EQ(effects->soundEffectProperties.size(), 1u);
  SpecialSounds& storm = *effects->soundEffectProperties[0].sound;
  effects->StopSound(SoundEffectType::Thunder);
  EXPECT_TRUE(effects->soundFadeEffects.empty()) << "stopping a silent effect does nothing";
  effects->PlaySound(SoundEffectType::Thunder, 1);
  effects->PlaySound(SoundEffectType::Thunder, 1);
  EXPECT_EQ(effects->soundFadeEffects.size(), 1u) << "a second play of a playing effect does nothing";
  Frames(60);  // half the volume range a second
  // The tolerance is wider here because the fade is caught midway, where a single frame more or
  // less shows.
  EXPECT_NEAR(storm.GetVolume(), Fx() * 0.5f, 0.02f);
  Frames(60);
  EXPECT_NEAR(storm.GetVolume(), Fx() * storm.maxVolume, 1e-5);
  // A finished fade is taken off the list.
  EXPECT_TRUE(effects->soundFadeEffects.empty());
  effects->StopSound(SoundEffectType::Thunder);
  // Two seconds cover the whole range downwards, after which the sound must stop and not play on
  // silently.
  Frames(120);
  EXPECT_FALSE(storm.IsPlaying());
}

}  // namespace
