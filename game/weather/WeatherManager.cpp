/*
 * Runs a voyage's sky: clouds, dome, fog bank, stars, sun and rain. Initialize builds the objects;
 * each SetWeather call then moves, colours and ramps them, while a coroutine replaces clouds left
 * far behind, through PoolingManager. Rain works by targets: SetPrecipitationLevel sets the
 * maxima, IsRaining the switch, MakeItRain moves the current values towards the targets, and
 * ShowRain copies them to the two emitters on the ship. distanceFromStorm, 0 in rain and 1
 * otherwise, goes to the light for its storm colours.
 */
#include "game/weather/WeatherManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/audio/SoundsEffects.h"
#include "game/environment/DayTimeLightProperties.h"
#include "game/environment/EmisColor.h"
#include "game/voyage/LevelManager.h"
#include "game/weather/PoolingManager.h"
#include "game/weather/StarSky.h"

REGISTER_COMPONENT(WeatherManager);

using engine::Vector3;

namespace {

constexpr float kCloudHeight = 200;
constexpr float kDomeHeight = -88;
constexpr float kFogBankHeight = -1;
constexpr float kRecyclePeriod = 5;
const Vector3 kShipEmitterPosition{0, 0.8f, 0};

// Returns the target itself once it is within one step, so the equality tests on ramped values can
// succeed: 9.5 towards 10 by 1 gives 10, not 10.5.
float MoveTowards(float current, float target, float step) {
  if (std::abs(target - current) <= step) return target;
  return current + (target > current ? step : -step);
}

// Drops the height, so a cloud high above is measured by its distance over the water.
Vector3 Foot(const Vector3& p) { return {p.x, 0, p.z}; }

}  // namespace

void WeatherManager::Fields(engine::FieldVisitor& v) {
  v.Field("hemisphereClouds", hemisphereClouds);
  v.Field("rainRipples", rainRipples);
  v.Field("rainSplashes", rainSplashes);
  v.Field("fogBank", fogBank);
  v.Field("starSky", starSky);
}

// Returns null when the template can't be had, and the callers go on without that part. An empty
// path is not tried at all but still gets the warning.
engine::GameObject* WeatherManager::Make(const std::string& path, engine::Transform* parent, const char* what) {
  auto made = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
  if (!made) {
    // The resource loader has named what is wrong with the file.
    engine::Log::Warning(std::string("WeatherManager: the ") + what + " \"" + path + "\" is left out.");
    return nullptr;
  }
  return engine::Instantiate(*made, parent);
}

void WeatherManager::Initialize(float currentHour, const Vector3& boatPos, QualityLevel quality,
                                engine::Transform* boat) {
  boatTransform = boat;
  standPosition = boatPos;
  cloudsList.clear();
  pooling = GetComponent<PoolingManager>();
  if (pooling) pooling->Initialize(transform());
  distanceFromStorm = 1;
  // The fog bank belongs to Low alone; the other levels get the pooled clouds further down.
  if (quality == QualityLevel::Low) {
    engine::GameObject* fog = Make(fogBank, transform(), "fog bank");
    fogObject = fog;
    useFog = fog != nullptr;
  }
  InstantiateStropiPloaie();
  if (engine::GameObject* sky = Make(starSky, transform(), "star sky")) {
    stars = sky->GetComponent<StarSky>();
    if (stars) {
      // The authored colour is kept before the alpha is zeroed, because UpdateStars works out each
      // night's alpha from it.
      starsDefaultColor = stars->tintColor;
      stars->tintColor.a = 0;
    }
  }
  // The sun has to exist before SetDayTime and SetWeather below, which take their light and
  // colours from it.
  LoadSun(currentHour, quality);
  hemisphere = {};
  if (engine::GameObject* dome = Make(hemisphereClouds, transform(), "cloud dome")) {
    hemisphere.cloudsObject = dome;
    hemisphere.parentParticle = dome->GetComponent<engine::ParticleSystem>();
  }
  SetHemisphereCloudsParticlesValue();
  if (quality != QualityLevel::Low && pooling) {
    GenerateCloudsAtStart();
    StartCoroutine(CanGenerateCloud());
  }
  SetDayTime(currentHour);
  SetWeather(currentHour, boatPos);
}

void WeatherManager::LoadSun(float currentHour, QualityLevel quality) {
  engine::GameObject* sun = Make(DayTimeLightProperties::kResource, transform(), "sun");
  if (!sun) {
    // Without its template the sun is a plain light with no data: the clear noon.
    sun = engine::GameObject::Create("Game_Directional_Light");
    sun->transform()->SetParent(transform(), false);
    sun->AddComponent<engine::Light>();
  }
  directionalLightObject = sun;
  dayTimeLightProperties = sun->GetComponent<DayTimeLightProperties>();
  // This also covers a sun template that loaded but carries no light data.
  if (!dayTimeLightProperties) {
    dayTimeLightProperties = sun->AddComponent<DayTimeLightProperties>();
    dayTimeLightProperties->UseClearNoon();
  }
  dayTimeLightProperties->Initialize(currentHour, 1, quality);
}

// Makes an emitter that rides on the ship, empty and switched off until ShowRain gives it
// particles. Returns null without a ship or without a particle system in the template.
engine::ParticleSystem* WeatherManager::MakeShipEmitter(const std::string& path, const char* what) {
  engine::GameObject* made = boatTransform ? Make(path, boatTransform.get(), what) : nullptr;
  // The emitter may sit below the template's root: rain falls from above the deck.
  engine::ParticleSystem* particles = made ? made->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
  if (!particles) return nullptr;
  // The root is placed, not the emitter, so an emitter set higher in the template keeps its
  // offset.
  made->transform()->SetLocalPosition(kShipEmitterPosition);
  particles->velocityOverLifetime = true;
  particles->SetMaxParticles(0);
  particles->gameObject()->SetActive(false);
  return particles;
}

// The level's boat takes precedence over the one given to Initialize. The emitters are children of
// the ship, so they have to be made for each new one.
void WeatherManager::InstantiateStropiPloaie() {
  if (LevelManager* level = LevelManager::Instance(); level && level->GetBoatTransform())
    boatTransform = level->GetBoatTransform();
  rippleEmitter = MakeShipEmitter(rainRipples, "rain ripples");
  splashEmitter = MakeShipEmitter(rainSplashes, "rain splashes");
  // A new ship in the rain gets the rain as it stands: the ramp may have finished already.
  ShowRain();
}

// The rain value alone decides whether the emitters are on; the others arrive at zero together
// with it. An emitter is switched only when its state differs.
void WeatherManager::ShowRain() {
  const bool show = currentRainParticle != 0;
  if (rippleEmitter) rippleEmitter->SetMaxParticles(int(currentRippleParticle));
  if (splashEmitter) splashEmitter->SetMaxParticles(int(currentSplashParticle));
  for (engine::ParticleSystem* p : {rippleEmitter.get(), splashEmitter.get()})
    if (p && p->gameObject()->activeSelf() != show) p->gameObject()->SetActive(show);
}

void WeatherManager::SetDayTime(float currentHour) {
  if (dayTimeLightProperties) dayTimeLightProperties->SetDayTime(currentHour, distanceFromStorm);
}

// Without a ship this is the position last given to Initialize or SetWeather.
Vector3 WeatherManager::BoatPosition() const { return boatTransform ? boatTransform->position() : standPosition; }

// ---------------------------------------------------------------- clouds

WeatherType WeatherManager::RandomType() const { return weatherTypeArray[engine::Random::Range(0, 6)]; }

// Places a free cloud of the kind at cloudInstantiateDistance from the ship, turned by the angle
// from its heading. It needs the pool, and places nothing when the kind has no cloud to give.
void WeatherManager::SetCloudValues(WeatherType type, PrecipitationLevel level, float angle) {
  const WeatherCloudsProperties cloud = pooling->GetCloud(type, level);
  if (!cloud.cloud) return;
  const Vector3 forward = boatTransform ? boatTransform->forward() : engine::Axis::Forward;
  const Vector3 direction = engine::EulerToQuaternion({0, angle, 0}) * Foot(forward);
  const Vector3 boat = BoatPosition();
  engine::Transform* t = cloud.cloud->transform();
  // A heading straight up or down is zero once flattened, and normalizing that would give NaN, so
  // the world's forward stands in.
  t->SetPosition(boat + (glm::length(direction) > 0 ? glm::normalize(direction) : engine::Axis::Forward) *
                            cloudInstantiateDistance);
  const Vector3 local = t->localPosition();
  // World placement settles x and z; the height is then set relative to the parent.
  t->SetLocalPosition({local.x, kCloudHeight, local.z});
  t->SetLocalEulerAngles({0, float(engine::Random::Range(0, 360)), 0});
  cloudsList.push_back({cloud, glm::length(Foot(boat) - Foot(t->position()))});
  // Activation also marks the cloud as taken in the pool, so the next request can't get it.
  cloud.cloud->SetActive(true);
}

void WeatherManager::GenerateCloudsAtStart() {
  for (int i = 0; i < 8; ++i) {
    const WeatherType type = RandomType();
    const auto level = PrecipitationLevel(engine::Random::Range(0, 3));
    // The draw is multiplied by the index: the first cloud lies dead ahead, and the fourth with a
    // draw of 20 lies at 60 degrees.
    SetCloudValues(type, level, float(i * engine::Random::Range(5, 60)));
  }
}

engine::Routine WeatherManager::CanGenerateCloud() {
  while (true) {
    co_await engine::WaitForSeconds{kRecyclePeriod};
    const Vector3 boat = Foot(BoatPosition());
    // Walking backwards, an erase shifts only entries already handled, and the replacement added
    // at the end is not visited in this pass.
    for (int i = int(cloudsList.size()) - 1; i >= 0; --i) {
      CloudsProperties& entry = cloudsList[size_t(i)];
      // An entry without an object reads as distance 0, the nearest there can be.
      const float d = entry.cloud.cloud ? glm::length(boat - Foot(entry.cloud.cloud->transform()->position())) : 0;
      if (d < RecycleDistance()) {
        entry.distanceToPlayer = d;
        continue;
      }
      // This frees the cloud in the pool, so the replacement may be the same object in a new
      // place.
      entry.cloud.cloud->SetActive(false);
      // The reference to the entry is no longer valid after this; what follows uses the index
      // alone.
      cloudsList.erase(cloudsList.begin() + i);
      // Waiting a frame per cloud spreads the replacements out when several are due at once.
      co_await engine::NextFrame{};
      const WeatherType type = RandomType();
      const auto level = PrecipitationLevel(engine::Random::Range(0, 3));
      SetCloudValues(type, level, float(i * engine::Random::Range(5, 60)));
    }
  }
}

// Draws the dome's next particle count and keeps the gap to it, so that each drift takes the same
// time whatever its size: a gap of 60 over 30 seconds runs at 2 particles a second.
void WeatherManager::SetHemisphereCloudsParticlesValue() {
  HemisphereCloudsProperties& h = hemisphere;
  h.parentParticleValue = engine::Random::Range(int(h.parentParticleLimit.x), int(h.parentParticleLimit.y));
  const float cap = h.parentParticle ? float(h.parentParticle->maxParticles()) : 0;
  differenceParentParticle = std::abs(cap - float(h.parentParticleValue));
  maxParentParticle = cap;
}

void WeatherManager::DriftDome(const Vector3& boatPos) {
  if (fogObject) fogObject->transform()->SetPosition({boatPos.x, kFogBankHeight, boatPos.z});
  engine::ParticleSystem* dome = hemisphere.parentParticle.get();
  if (!dome) return;
  hemisphere.cloudsObject->transform()->SetPosition({boatPos.x, kDomeHeight, boatPos.z});
  // Once the dome holds the drawn count, a new one is drawn and the drift starts again on the next
  // call.
  if (dome->maxParticles() == hemisphere.parentParticleValue) {
    SetHemisphereCloudsParticlesValue();
    return;
  }
  const float step = differenceParentParticle / timeToUpdateHemisphereClouds * engine::Time::deltaTime();
  // The ramp is kept as a float because a frame's step can be less than one particle and would be
  // lost in the whole count.
  maxParentParticle = MoveTowards(maxParentParticle, float(hemisphere.parentParticleValue), step);
  dome->SetMaxParticles(int(maxParentParticle));
}

void WeatherManager::ColorClouds(float hour) {
  DayTimeLightProperties* sun = dayTimeLightProperties.get();
  if (!sun) return;
  // Clear-sky clouds and the dome keep the clear colour even in a storm; the other clouds take the
  // storm colour.
  const engine::Color clear = sun->GetClearSkyCloudsColor(hour);
  const engine::Color storm = sun->GetStormSkyCloudsColor(hour, distanceFromStorm);
  for (const CloudsProperties& entry : cloudsList)
    if (entry.cloud.cloud) EmisColor::Set(*entry.cloud.cloud, entry.cloud.weatherType == WeatherType::ClearSky ? clear : storm);
  if (hemisphere.cloudsObject) EmisColor::Set(*hemisphere.cloudsObject, clear);
  if (fogObject) EmisColor::Set(*fogObject, sun->GetFogLowColor(hour, distanceFromStorm));
}

// ---------------------------------------------------------------- rain

void WeatherManager::SetWeather(float currentHour, const Vector3& boatPos) {
  // Stored first, since BoatPosition falls back on it when there is no ship.
  standPosition = boatPos;
  DriftDome(boatPos);
  ColorClouds(currentHour);
  MakeItRain();
  UpdateStars(currentHour, boatPos);
}

// Sets the switch and the light's storm distance at once; the rain itself starts or fades from the
// next MakeItRain.
void WeatherManager::IsRaining(bool value) {
  isRaining = value;
  distanceFromStorm = value ? 0 : 1;
  // A look-around has no sound layer: the squall is only seen.
  if (auto* sounds = engine::FindObjectOfType<SoundsEffects>()) {
    if (value)
      sounds->PlaySound(SoundEffectType::Thunder, 1);
    else
      sounds->StopSound(SoundEffectType::Thunder);
  }
}

// A level missing from the table gives 0, so that effect stays away.
float WeatherManager::MaxFor(const std::vector<PrecipitationsParticle>& table, PrecipitationLevel level) {
  auto it = std::find_if(table.begin(), table.end(),
                         [level](const PrecipitationsParticle& p) { return p.precipitationLevel == level; });
  return it == table.end() ? 0 : it->maxParticle;
}

// Changes the maxima only. A shower already begun keeps its targets, because MakeItRain copies the
// maxima once, at its start.
void WeatherManager::SetPrecipitationLevel(PrecipitationLevel level) {
  precipitaionLevel = level;
  maxRainParticle = MaxFor(rainParticles, level);
  maxRippleParticle = MaxFor(rippleParticles, level);
  maxSplashParticle = MaxFor(splashParticles, level);
}

void WeatherManager::MakeItRain() {
  if (isRaining) {
    // The first call of a shower fixes its targets, and its maxima are kept as the rates for both
    // rise and fade.
    if (!lastSetPrecipitations) {
      lastSetPrecipitations = true;
      targetRainParticle = maxRainParticle;
      targetRippleParticle = maxRippleParticle;
      targetSplashParticle = maxSplashParticle;
      targetRainVolume = 1;
      shower = {maxRainParticle, maxRippleParticle, maxSplashParticle};
    }
    const LevelManager* level = LevelManager::Instance();
    const Vector3 velocity = level ? level->GetBoatVelocity() : Vector3(0);
    const bool paused = level && level->isPaused;
    for (engine::ParticleSystem* p : {rippleEmitter.get(), splashEmitter.get()}) {
      if (!p) continue;
      p->velocityOverLifetime = true;
      // The push is opposite to the ship's motion, so the particles trail behind it; a paused
      // voyage has no push.
      p->velocityX = paused ? 0 : -particleSpeedPerKmh * velocity.x;
      p->velocityZ = paused ? 0 : -particleSpeedPerKmh * velocity.z;
    }
  } else if (lastSetPrecipitations) {
    // Runs once when the rain stops: the targets drop to zero and the ramps below do the fading.
    targetRainParticle = targetRippleParticle = targetSplashParticle = targetRainVolume = 0;
    lastSetPrecipitations = false;
  }
  // The rain count speaks for all four values. From a dry sky, a level with a rain count of 0
  // therefore starts no ripples or splashes either.
  if (currentRainParticle == targetRainParticle) return;
  // The ramps run at the rates of the shower's own level: a level changed mid-shower must
  // not stretch its fade-out.
  const float dt = engine::Time::deltaTime() / moveTowardsTime;
  // Each step is a share of the full amount, so rise and fade take moveTowardsTime: with 200
  // particles, 4 seconds and a tick of 0.02, the step is 200 * 0.005 = 1, and 200 ticks make 4
  // seconds.
  currentRainParticle = MoveTowards(currentRainParticle, targetRainParticle, shower.rain * dt);
  currentRippleParticle = MoveTowards(currentRippleParticle, targetRippleParticle, shower.ripple * dt);
  currentSplashParticle = MoveTowards(currentSplashParticle, targetSplashParticle, shower.splash * dt);
  rainVolume = MoveTowards(rainVolume, targetRainVolume, dt);
  if (currentRainParticle == targetRainParticle) {
    // All four ramp alike and arrive together; rounding must not leave the others short for good.
    currentRippleParticle = targetRippleParticle;
    currentSplashParticle = targetSplashParticle;
    rainVolume = targetRainVolume;
  }
  ShowRain();
}

void WeatherManager::UpdateStars(float hour, const Vector3& pos) {
  if (!stars || !dayTimeLightProperties) return;
  stars->transform()->SetPosition(pos);
  // One full turn a day: hour 6 stands at 90 degrees. StarSky passes the yaw on to the sky.
  stars->transform()->SetLocalEulerAngles({0, hour / 24 * 360, 0});
  stars->tintColor = starsDefaultColor;
  // Scaled from the kept default, not from the current alpha, so the fading does not build up from
  // call to call.
  stars->tintColor.a = starsDefaultColor.a * dayTimeLightProperties->GetStarsAlpha(hour);
}

// Skips the ramp. The level and IsRaining(true) must be set before, because MakeItRain takes the
// targets from them and the current values then jump there; with the rain off, the same jump ends
// it at once.
void WeatherManager::RainAtFullStrength() {
  MakeItRain();
  currentRainParticle = targetRainParticle;
  currentRippleParticle = targetRippleParticle;
  currentSplashParticle = targetSplashParticle;
  rainVolume = targetRainVolume;
  ShowRain();
}
