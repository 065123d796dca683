#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/environment/AuthoredCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/core/enums/QualityLevel.h"
#include "game/environment/DayNightAtmosphereProperties.h"
#include "game/environment/SkyProperties.h"

// The sun of a scene: turns the hour and the storm blend (1 clear .. 0 storm) into the sun's
// elevation and colour, ambient light, distance fog and the sky material. Data with an
// empty or non-finite curve or gradient logs one error and gives a clear sky at noon.
class DayTimeLightProperties : public engine::Component {
 public:
  static constexpr const char* kResource = "Light/Game_Directional_Light";

  AuthoredCurve lightCurve;       // over the hour: sun elevation factor, taken absolute
  AuthoredCurve starsAlphaCurve;  // over the hour
  engine::Gradient horizonColor;           // over hour / 24: the water's horizon
  DayNightAtmosphereProperties clearSky;
  DayNightAtmosphereProperties stormSky;
  SkyProperties skyProperties;
  engine::Ref<engine::Light> mainLight;
  std::shared_ptr<engine::Material> skyMat;
  bool useFog = false;

  void Fields(engine::FieldVisitor& v) override;

  void Initialize(float hour, float stormDistance, QualityLevel quality);
  void SetDayTime(float hour, float distance);
  void SetAtmosphere(float hour, float distance);
  void SetSky(float hour);

  engine::Color GetClearSkyCloudsColor(float hour) const;
  engine::Color GetStormSkyCloudsColor(float hour, float distance) const;
  engine::Color GetFogColor(float currentHour, float distance) const;
  engine::Color GetFogLowColor(float currentHour, float distance) const;
  engine::Color GetWaterHorizonColor(float currentHour) const;
  float GetStarsAlpha(float hour) const;

  // clear x d + storm x (1 - d) on every channel.
  static engine::Color Blend(const engine::Color& clear, const engine::Color& storm, float d);
  // The sun's pitch in degrees: rising from 1.5 h to 13.5 h, mirrored beyond.
  static float SunPitch(float hour, float curveValue);
  // True once the data was found broken and replaced by the clear noon.
  bool IsFixedNoon() const { return fixedNoon_; }
  // The clear noon in place of the authored day, for a sun whose template is missing.
  void UseClearNoon();

 private:
  bool HasValidData() const;
  // A hour and blend the data can be read at: noon and clear when broken, in range always.
  float SafeHour(float hour) const;
  float SafeDistance(float distance) const;

  bool fixedNoon_ = false;
};
