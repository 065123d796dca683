/*
 * Start launches one coroutine that looks up the voyage afresh on each pass, so the fog follows
 * the hour without holding on to a level that may be gone.
 */
#include "game/environment/FogColor.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/environment/DayTimeLightProperties.h"
#include "game/environment/EmisColor.h"
#include "game/environment/GameTimeManager.h"
#include "game/voyage/LevelManager.h"
#include "game/weather/WeatherManager.h"

REGISTER_COMPONENT(FogColor);

void FogColor::Start() { StartCoroutine(Recolor()); }

engine::Routine FogColor::Recolor() {
  while (true) {
    const LevelManager* level = LevelManager::Instance();
    const WeatherManager* weather = level ? level->GetWeatherManager() : nullptr;
    // A missing level, weather or clock skips this pass only; the wait below still runs and the
    // next pass tries again.
    if (weather && weather->GetDayTimeLightProperties() && level->gameTimeManager)
      EmisColor::Set(*gameObject(),
                     weather->GetDayTimeLightProperties()->GetFogColor(level->gameTimeManager->GetHourOfDay(), 1));
    co_await engine::WaitForSeconds{restartCourutine};
  }
}
