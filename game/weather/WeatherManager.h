#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/enums/PrecipitationLevel.h"
#include "game/core/enums/QualityLevel.h"
#include "game/core/enums/WeatherType.h"
#include "game/weather/WeatherCloudsProperties.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
class DayTimeLightProperties;
class PoolingManager;
class StarSky;

// The weather round the player's ship: a drifting cloud dome, a ring of eight clouds
// recycled as the ship sails, rain with its 3 s ramps when the ship is in a rain cloud,
// stars at night and, on Low quality, a fog bank. A template that cannot be made is
// logged and left out; the sky then stays clear.
class WeatherManager : public engine::Component {
 public:
  struct CloudsProperties {
    WeatherCloudsProperties cloud;
    float distanceToPlayer = 0;
  };
  struct PrecipitationsParticle {
    PrecipitationLevel precipitationLevel;
    float maxParticle;
  };
  struct HemisphereCloudsProperties {
    engine::Ref<engine::GameObject> cloudsObject;
    engine::Ref<engine::ParticleSystem> parentParticle;
    engine::Vector2 parentParticleLimit{20, 700};
    int parentParticleValue = 20;
  };

  // Templates, as data.
  std::string hemisphereClouds, rainRipples, rainSplashes, fogBank, starSky;

  float timeToUpdateHemisphereClouds = 10800;
  WeatherType weatherTypeArray[6] = {WeatherType::ClearSky, WeatherType::Rain,     WeatherType::ClearSky,
                                     WeatherType::ClearSky, WeatherType::ClearSky, WeatherType::ClearSky};
  float cloudInstantiateDistance = 1500;
  std::vector<PrecipitationsParticle> rainParticles{
      {PrecipitationLevel::Light, 1000}, {PrecipitationLevel::Medium, 1600}, {PrecipitationLevel::Heavy, 2400}};
  std::vector<PrecipitationsParticle> rippleParticles{
      {PrecipitationLevel::Light, 1000}, {PrecipitationLevel::Medium, 2000}, {PrecipitationLevel::Heavy, 3000}};
  std::vector<PrecipitationsParticle> splashParticles{
      {PrecipitationLevel::Light, 1000}, {PrecipitationLevel::Medium, 1600}, {PrecipitationLevel::Heavy, 2000}};
  float moveTowardsTime = 3;
  float particleSpeedPerKmh = 1.2f;
  float distanceFromStorm = 1;

  float maxRainParticle = 0, maxRippleParticle = 0, maxSplashParticle = 0;
  float currentRainParticle = 0, currentRippleParticle = 0, currentSplashParticle = 0;
  float targetRainParticle = 0, targetRippleParticle = 0, targetSplashParticle = 0;
  float rainVolume = 0, targetRainVolume = 0;
  bool lastSetPrecipitations = false;
  float maxParentParticle = 0, differenceParentParticle = 0;
  bool useFog = false;
  engine::Color starsDefaultColor = engine::Color::White();
  std::vector<CloudsProperties> cloudsList;
  HemisphereCloudsProperties hemisphere;

  void Fields(engine::FieldVisitor& v) override;

  // `boat` is the ship the weather follows and rains on; empty: the weather stands at boatPos.
  void Initialize(float currentHour, const engine::Vector3& boatPos, QualityLevel quality,
                  engine::Transform* boat = nullptr);
  void SetDayTime(float currentHour);
  void SetWeather(float currentHour, const engine::Vector3& boatPos);
  bool IsRaining() const { return isRaining; }
  void IsRaining(bool value);
  PrecipitationLevel GetPrecipitationLevel() const { return precipitaionLevel; }
  void SetPrecipitationLevel(PrecipitationLevel level);
  void InstantiateStropiPloaie();
  // Skips the ramp: the rain of the current state at once (pictures and tests).
  void RainAtFullStrength();
  float GetRainVolume() const { return rainVolume; }
  float GetDistanceFromStorm() const { return distanceFromStorm; }
  engine::GameObject* GetDirectionalLight() const { return directionalLightObject.get(); }
  DayTimeLightProperties* GetDayTimeLightProperties() const { return dayTimeLightProperties.get(); }
  engine::ParticleSystem* RippleParticles() const { return rippleEmitter.get(); }
  engine::ParticleSystem* SplashParticles() const { return splashEmitter.get(); }
  // A cloud this far or farther from the ship at a recycling pass is replaced.
  float RecycleDistance() const { return cloudInstantiateDistance + 200; }

 private:
  engine::GameObject* Make(const std::string& path, engine::Transform* parent, const char* what);
  void LoadSun(float currentHour, QualityLevel quality);
  engine::ParticleSystem* MakeShipEmitter(const std::string& path, const char* what);
  void SetCloudValues(WeatherType type, PrecipitationLevel level, float angle);
  void GenerateCloudsAtStart();
  engine::Routine CanGenerateCloud();
  WeatherType RandomType() const;
  void SetHemisphereCloudsParticlesValue();
  void DriftDome(const engine::Vector3& boatPos);
  void ColorClouds(float hour);
  void MakeItRain();
  // The emitters' caps and visibility from the ramp's values.
  void ShowRain();
  void UpdateStars(float hour, const engine::Vector3& pos);
  engine::Vector3 BoatPosition() const;
  static float MaxFor(const std::vector<PrecipitationsParticle>& table, PrecipitationLevel level);

  struct Caps {
    float rain = 0, ripple = 0, splash = 0;
  };
  Caps shower;  // the caps the current or last shower started with
  bool isRaining = false;
  PrecipitationLevel precipitaionLevel = PrecipitationLevel::Light;
  engine::Ref<engine::Transform> boatTransform;
  engine::Vector3 standPosition{0};
  engine::Ref<PoolingManager> pooling;
  engine::Ref<engine::ParticleSystem> rippleEmitter, splashEmitter;
  engine::Ref<engine::GameObject> fogObject;
  engine::Ref<StarSky> stars;
  engine::Ref<engine::GameObject> directionalLightObject;
  engine::Ref<DayTimeLightProperties> dayTimeLightProperties;
};
