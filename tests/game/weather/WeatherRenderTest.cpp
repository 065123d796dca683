/*
 * Draws the open sea under different weather and compares whole pictures by average brightness and
 * colourfulness. At() builds the scene, the weather and the camera for one view and reduces the
 * 320 by 180 image to a Look. The test then compares these numbers with each other, using wide
 * ratios rather than exact pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/environment/DayTimeLightProperties.h"
#include "game/water/WaterManager.h"
#include "game/weather/WeatherManager.h"
#include "support/RenderedGameFixture.h"

namespace {

struct Look {
  double luma = 0;    // how bright, 0..255
  double colour = 0;  // how far from grey: the spread of the channels
};

// The open sea from a deck two metres up, looking a little above the horizon.
class WeatherRenderTest : public RenderedGameFixture<320, 180> {
 protected:
  void TearDown() override {
    engine::RenderSettings::Reset();
    RenderedGameFixture::TearDown();
  }
  Look At(float hour, bool heavyRain) {
    // Loaded anew for each view, so every picture starts from the same scene and its main camera.
    engine::SceneManager::LoadSceneNow("PortView");
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    auto original = engine::Resources::LoadTemplate("Light/WeatherObject");
    if (!original) throw std::runtime_error("no weather template");
    auto* weather = engine::Instantiate(*original)->GetComponent<WeatherManager>();
    weather->Initialize(hour, {0, 0, 0}, QualityLevel::High, ship->transform());
    if (heavyRain) {
      weather->SetPrecipitationLevel(PrecipitationLevel::Heavy);
      weather->IsRaining(true);
      // Skips the ramp. Three frames are run before drawing, and a shower that builds up over
      // seconds would hardly show by then.
      weather->RainAtFullStrength();
    }
    engine::Transform& eye = *engine::Camera::main()->transform();
    eye.SetPosition({0, 2, 0});
    eye.LookAt({0, 40, 400});
    Frames(3);
    // The hour and weather are applied again after the frames, and the horizon is tinted for the
    // same hour, so that sky and sea match when the picture is drawn.
    weather->SetDayTime(hour);
    weather->SetWeather(hour, {0, 0, 0});
    WaterManager::TintHorizons(weather->GetDayTimeLightProperties()->GetWaterHorizonColor(hour));
    const auto image = Draw();
    Look look;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // The base class must be named, because this class's own At(hour, heavyRain) hides the
        // pixel lookup.
        const Rgb c = RenderedGameFixture::At(*image, x, y);
        // Weights green most and blue least, as the eye does. A pixel of (100, 50, 20) gives (300
        // + 300 + 20) / 10 = 62 here and a spread of 100 - 20 = 80 below, where a grey pixel adds
        // 0.
        look.luma += (c.r * 3 + c.g * 6 + c.b) / 10.0;
        look.colour += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
      }
    look.luma /= kWidth * kHeight;
    look.colour /= kWidth * kHeight;
    return look;
  }
};

TEST_F(WeatherRenderTest, NoonIsBrighterThanMidnightAndHeavyRainGreyerThanClear) {
  const Look noon = At(12, false), midnight = At(0, false), squall = At(12, true);
  EXPECT_GT(noon.luma, midnight.luma * 3) << "noon " << noon.luma << ", midnight " << midnight.luma;
  EXPECT_GT(midnight.luma, 2) << "night is dark, not black";
  EXPECT_LT(squall.colour, noon.colour * 0.6) << "clear " << noon.colour << ", heavy rain " << squall.colour;
  EXPECT_GT(squall.luma, midnight.luma * 2) << "a squall at noon is still day";
}

}  // namespace
