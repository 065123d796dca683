// A whole voyage frame without rendering: the controller, the ship's physics, the
// cameras, the interface, the ports' streaming and the terrain, at a port and in open
// sea, and the worst frame of five minutes sailed out of port. Prints median and
// 95th-percentile microseconds and the peak resident memory; run it on purpose, it is not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchMeasures.h"
#include "engine/app/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Slider.h"
#include "game/controls/AccelerationScript.h"
#include "game/ship/BoatEngine.h"
#include "game/environment/GameTimeManager.h"
#include "game/controls/InGameInterface.h"
#include "game/voyage/LevelManager.h"
#include "game/weather/WeatherManager.h"

namespace {

void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::GameLoop::Frame(1.0f / 60.0f);
}

void Measure(const char* where) {
  std::vector<double> us;
  for (int i = 0; i < 600; ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine::GameLoop::Frame(1.0f / 60.0f);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(us.begin(), us.end());
  std::printf("%-10s median %7.0f us   p95 %7.0f us\n", where, us[us.size() / 2], us[us.size() * 95 / 100]);
}

// The weather's own step as the voyage takes it each frame (sky lighting, dome, clouds,
// rain ramps and stars), in heavy rain, without the frame around it.
void MeasureWeather(LevelManager& voyage) {
  WeatherManager* weather = voyage.GetWeatherManager();
  if (!weather) return;
  weather->SetPrecipitationLevel(PrecipitationLevel::Heavy);
  weather->IsRaining(true);
  std::vector<double> us;
  for (int i = 0; i < 600; ++i) {
    engine::GameLoop::Frame(1.0f / 60.0f);
    const float hour = voyage.gameTimeManager->GetHourOfDay();
    const auto start = std::chrono::steady_clock::now();
    weather->SetDayTime(hour);
    weather->SetWeather(hour, voyage.GetBoatPosition());
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(us.begin(), us.end());
  std::printf("weather tick (heavy rain) median %5.1f us   p95 %5.1f us\n", us[us.size() / 2], us[us.size() * 95 / 100]);
}

// Five minutes at full ahead from the port out to sea, as a player sails it: the worst
// frame, when it came and what the log said during it (a port's load, terrain streaming).
void WorstFrame(LevelManager& voyage) {
  auto* hud = engine::FindObjectOfType<InGameInterface>();
  if (!hud || !hud->GetMainEngienScript()) return;
  hud->GetMainEngienScript()->GetComponent<engine::ui::Slider>()->SetValue(1);
  double worst = 0;
  int worstFrame = 0;
  std::vector<std::string> during;
  std::vector<double> ms;
  for (int i = 0; i < 5 * 60 * 60; ++i) {
    const size_t logged = engine::Log::Lines().size();
    const auto start = std::chrono::steady_clock::now();
    engine::GameLoop::Frame(1.0f / 60.0f);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (ms.back() <= worst) continue;
    worst = ms.back();
    worstFrame = i;
    during.clear();
    for (size_t k = std::min(logged, engine::Log::Lines().size()); k < engine::Log::Lines().size(); ++k)
      during.push_back(engine::Log::Lines()[k].text);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("five minutes at full ahead from port: worst frame %.1f ms at %.1f s, p99 %.2f ms; %s\n", worst,
              worstFrame / 60.0, ms[ms.size() * 99 / 100], during.empty() ? "nothing logged then" : "logged then:");
  for (const std::string& line : during) std::printf("    %s\n", line.c_str());
  std::printf("    the ship ended at %.0f, %.0f\n", voyage.GetBoatPosition().x, voyage.GetBoatPosition().z);
}

}  // namespace

int main() {
  engine::Log::SetEcho(false);
  char folder[] = "/tmp/marenostrum-voyage-bench-XXXXXX";
  engine::Application::SetPersistentDataPath(mkdtemp(folder));
  engine::Application::SetHeadless(true);
  engine::Screen::SetSize(1280, 720);
  engine::SceneManager::LoadSceneNow("Game");
  Frames(180);  // the port and the land stream in
  LevelManager* voyage = LevelManager::Instance();
  if (!voyage || !voyage->boatEngine) {
    std::puts("voyage_bench: the voyage did not start; nothing measured");
    return 1;
  }
  std::puts("voyage frame without rendering, 1280x720 interface layout:");
  Measure("in port");
  WorstFrame(*voyage);
  engine::SceneManager::LoadSceneNow("Game");
  Frames(180);
  voyage = LevelManager::Instance();
  voyage->GetBoatTransform()->SetPosition({-5000, 0, -2000});
  Frames(240);
  Measure("open sea");
  MeasureWeather(*voyage);
  std::printf("peak resident memory %ld MB\n", StatusKb("VmHWM") / 1024);
  return 0;
}
