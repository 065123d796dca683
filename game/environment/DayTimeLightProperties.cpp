/*
 * Drives a scene's sun, ambient light, fog and sky material from an hour and a storm blend.
 * Initialize must come first: it checks the data, sets up the fog, makes the material and picks
 * the light, and then applies the first hour through SetDayTime. Later calls write to the global
 * RenderSettings and to this sun's material, while the colour getters only read the palettes.
 * Every public reading of the hour goes through SafeHour, and every blend through SafeDistance,
 * which is also how the fixed noon takes hold.
 */
#include "game/environment/DayTimeLightProperties.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(DayTimeLightProperties);

using engine::Color;
using engine::Gradient;

namespace {

constexpr float kNoon = 12;

Gradient Flat(Color c) { return Gradient{{{0, c}}}; }

bool Usable(const Gradient& g) { return !g.keys.empty() && g.IsValid(); }
// IsValid accepts an empty curve, so emptiness is tested on its own.
bool Usable(const AuthoredCurve& c) { return !c.keys.empty() && c.IsValid(); }

// The fog distance must be above zero as well as finite, since both the start and the end of the
// fog are derived from it.
bool Usable(const DayNightAtmosphereProperties& p) {
  return Usable(p.nightDayColor) && Usable(p.ambientColor) && Usable(p.nightDayFogColor) && Usable(p.fogLowColor) &&
         Usable(p.cloudsColor) && std::isfinite(p.fogDistance) && p.fogDistance > 0;
}

DayNightAtmosphereProperties NoonPalette() {
  DayNightAtmosphereProperties p;
  p.nightDayColor = Flat({1, 0.95f, 0.86f});
  p.ambientColor = Flat({0.38f, 0.42f, 0.5f});
  p.nightDayFogColor = Flat({0.74f, 0.8f, 0.86f});
  p.fogLowColor = Flat({0.8f, 0.84f, 0.88f});
  p.cloudsColor = Flat({0.95f, 0.96f, 0.98f});
  p.fogDistance = 3000;
  return p;
}

}  // namespace

void DayTimeLightProperties::Fields(engine::FieldVisitor& v) {
  v.Field("lightCurve", lightCurve);
  v.Field("starsAlphaCurve", starsAlphaCurve);
  v.Field("horizonColor", horizonColor);
  v.Field("clearSky", clearSky);
  v.Field("stormSky", stormSky);
  v.Field("skyProperties", skyProperties);
}

bool DayTimeLightProperties::HasValidData() const {
  const SkyProperties& s = skyProperties;
  return Usable(lightCurve) && Usable(starsAlphaCurve) && Usable(horizonColor) && Usable(clearSky) &&
         Usable(stormSky) && Usable(s.skyGradientCurve) && Usable(s.sunSizeCurve) && Usable(s.sunTintColor) &&
         Usable(s.skyTopColor) && Usable(s.skyMiddleColor) && Usable(s.skyEquatorColor) && Usable(s.skyGroundColor);
}

// Overwrites all the authored curves and palettes. The flag makes SafeHour answer 12 and
// SafeDistance answer 1 from then on, so whatever hour or storm is asked for, the same sky comes
// out.
void DayTimeLightProperties::UseClearNoon() {
  fixedNoon_ = true;
  // At the fixed noon this puts the sun at 0.75 * 90 = 67.5 degrees.
  lightCurve.keys = {{0, 0.75f}};
  starsAlphaCurve.keys = {{0, 0}};
  horizonColor = Flat({0.78f, 0.84f, 0.9f});
  // Both skies get the same palette, so a blend between them shows no storm.
  clearSky = stormSky = NoonPalette();
  skyProperties.skyGradientCurve.keys = {{0, 1.3f}};
  skyProperties.sunSizeCurve.keys = {{0, 0.05f}};
  skyProperties.sunTintColor = Flat({1, 0.9f, 0.75f});
  skyProperties.skyTopColor = Flat({0.16f, 0.36f, 0.68f});
  skyProperties.skyMiddleColor = Flat({0.42f, 0.62f, 0.86f});
  skyProperties.skyEquatorColor = Flat({0.78f, 0.84f, 0.9f});
  skyProperties.skyGroundColor = Flat({0.74f, 0.8f, 0.86f});
}

void DayTimeLightProperties::Initialize(float hour, float stormDistance, QualityLevel quality) {
  mainLight = GetComponent<engine::Light>();
  // A sun already switched to the clear noon skips the check and logs no error.
  if (!fixedNoon_ && !HasValidData()) {
    engine::Log::Error(std::string("The sun \"") + kResource +
                       "\" has a missing, empty or non-finite curve or gradient; the sky stays clear at noon.");
    UseClearNoon();
  }
  useFog = quality != QualityLevel::Low;
  // Written even when false, so that low quality also turns off fog left on by an earlier scene.
  engine::RenderSettings::fog = useFog;
  if (useFog) engine::RenderSettings::fogMode = engine::FogMode::Linear;
  const std::shared_ptr<engine::Material> original = engine::Material::Load("Skybox");
  // SetSky writes into this material, so it works on a copy and leaves the loaded one as it was.
  // If the load gives nothing, a new material is made under the same name.
  skyMat = original ? std::make_shared<engine::Material>(*original) : std::make_shared<engine::Material>("Skybox");
  engine::RenderSettings::skybox = skyMat;
  if (mainLight) {
    engine::RenderSettings::sun = mainLight;
    // A scene's own fixed sun would light the night as bright as the day.
    for (engine::Light* other : engine::FindObjectsOfType<engine::Light>())
      if (other != mainLight.get() && other->type == engine::LightType::Directional) other->SetEnabled(false);
  }
  // Comes last because it reads the fog flag, the material and the light set above.
  SetDayTime(hour, stormDistance);
}

float DayTimeLightProperties::SafeHour(float hour) const {
  if (fixedNoon_ || !std::isfinite(hour)) return kNoon;
  // Wraps the hour into one day: 25 gives 1, 24 gives 0, and -1 stays -1 here and becomes 23
  // below.
  const float h = std::fmod(hour, 24.0f);
  return h < 0 ? h + 24 : h;
}

float DayTimeLightProperties::SafeDistance(float distance) const {
  // A blend that is not finite counts as fully clear; other values are clamped, so 1.4 also reads
  // as 1.
  if (fixedNoon_ || !std::isfinite(distance)) return 1;
  return std::clamp(distance, 0.0f, 1.0f);
}

// Weights by clearness, not by storm strength: with d at 0.25, a clear channel of 1 and a storm
// channel of 0.2 give 0.25 + 0.15 = 0.4.
Color DayTimeLightProperties::Blend(const Color& clear, const Color& storm, float d) {
  return {clear.r * d + storm.r * (1 - d), clear.g * d + storm.g * (1 - d), clear.b * d + storm.b * (1 - d),
          clear.a * d + storm.a * (1 - d)};
}

float DayTimeLightProperties::SunPitch(float hour, float curveValue) {
  const bool setting = (hour >= 13.5f && hour <= 24) || (hour >= 0 && hour < 1.5f);
  // Only the size of the curve value counts, capped at 1. A value of 0.5 gives 45 degrees at 10 h
  // and 180 - 45 = 135 at 17 h. The two halves meet without a jump at 13.5 h only if the curve
  // reaches 1 there, as both then give 90.
  const float v = std::min(std::abs(curveValue), 1.0f) * 90;
  return setting ? 180 - v : v;
}

void DayTimeLightProperties::SetDayTime(float hour, float distance) {
  // Folded here because the light curve and SunPitch take the hour as it comes. SetAtmosphere and
  // SetSky fold it again since they can be called alone; a second pass changes nothing.
  hour = SafeHour(hour);
  distance = SafeDistance(distance);
  SetAtmosphere(hour, distance);
  SetSky(hour);
  transform()->SetEulerAngles({SunPitch(hour, lightCurve.Evaluate(hour)), 0, 0});
}

void DayTimeLightProperties::SetAtmosphere(float hour, float distance) {
  hour = SafeHour(hour);
  const float d = SafeDistance(distance);
  // Gradients are read at the fraction of the day, so 18 h becomes 0.75, while the authored curves
  // take the hour itself.
  const float t = hour / 24;
  if (mainLight) mainLight->color = Blend(clearSky.nightDayColor.Evaluate(t), stormSky.nightDayColor.Evaluate(t), d);
  engine::RenderSettings::ambientLight = Blend(clearSky.ambientColor.Evaluate(t), stormSky.ambientColor.Evaluate(t), d);
  // Sun and ambient colour are already set by now, so low quality loses only the fog.
  if (!useFog) return;
  engine::RenderSettings::fogColor = GetFogColor(hour, d);
  // Clear fog at 3000 and storm fog at 1000 with a blend of 0.5 end at 2000 and, by the line
  // below, begin at 400.
  engine::RenderSettings::fogEndDistance = clearSky.fogDistance * d + stormSky.fogDistance * (1 - d);
  // The fog begins a fifth of the way out, so the near sea keeps its colour in a squall.
  engine::RenderSettings::fogStartDistance = engine::RenderSettings::fogEndDistance * 0.2f;
}

void DayTimeLightProperties::SetSky(float hour) {
  // There is no material until Initialize has run, so an earlier call does nothing.
  if (!skyMat) return;
  hour = SafeHour(hour);
  const float t = hour / 24;
  const SkyProperties& s = skyProperties;
  skyMat->SetFloat("_SunSize", s.sunSizeCurve.Evaluate(hour));
  skyMat->SetFloat("_SkyExponent", s.skyGradientCurve.Evaluate(hour));
  skyMat->SetColor("_SunTint", s.sunTintColor.Evaluate(t));
  skyMat->SetColor("_SkyTopColor", s.skyTopColor.Evaluate(t));
  skyMat->SetColor("_SkyMidColor", s.skyMiddleColor.Evaluate(t));
  skyMat->SetColor("_SkyEquatorColor", s.skyEquatorColor.Evaluate(t));
  skyMat->SetColor("_GroundColor", s.skyGroundColor.Evaluate(t));
}

Color DayTimeLightProperties::GetClearSkyCloudsColor(float hour) const {
  return clearSky.cloudsColor.Evaluate(SafeHour(hour) / 24);
}

// At distance 1 this equals the clear sky's cloud colour; towards 0 it moves to the storm palette.
Color DayTimeLightProperties::GetStormSkyCloudsColor(float hour, float distance) const {
  const float t = SafeHour(hour) / 24;
  return Blend(clearSky.cloudsColor.Evaluate(t), stormSky.cloudsColor.Evaluate(t), SafeDistance(distance));
}

// SetAtmosphere takes its fog colour from here, so anything tinted with this getter at the same
// hour and blend matches the distance fog.
Color DayTimeLightProperties::GetFogColor(float currentHour, float distance) const {
  const float t = SafeHour(currentHour) / 24;
  return Blend(clearSky.nightDayFogColor.Evaluate(t), stormSky.nightDayFogColor.Evaluate(t), SafeDistance(distance));
}

Color DayTimeLightProperties::GetFogLowColor(float currentHour, float distance) const {
  const float t = SafeHour(currentHour) / 24;
  return Blend(clearSky.fogLowColor.Evaluate(t), stormSky.fogLowColor.Evaluate(t), SafeDistance(distance));
}

// Depends on the hour alone: the horizon gradient has no storm counterpart to blend with.
Color DayTimeLightProperties::GetWaterHorizonColor(float currentHour) const {
  return horizonColor.Evaluate(SafeHour(currentHour) / 24);
}

float DayTimeLightProperties::GetStarsAlpha(float hour) const {
  // The keys are checked for being finite but not for their range, so the clamp keeps the result a
  // usable alpha.
  return std::clamp(starsAlphaCurve.Evaluate(SafeHour(hour)), 0.0f, 1.0f);
}
