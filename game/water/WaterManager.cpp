/*
 * Makes the sea object for a graphics quality and keeps it in step with the voyage. LoadWater
 * comes first: it builds the object and sets the flags that tell UpdateWater whether to move the
 * sea with the ship and whether to colour its horizon. When no sea could be made, the null checks
 * let the later calls pass without effect.
 */
#include "game/water/WaterManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/render/Material.h"
#include "game/environment/DayTimeLightProperties.h"
#include "game/environment/GameTimeManager.h"
#include "game/voyage/LevelManager.h"
#include "game/water/WaterTiles.h"
#include "game/weather/WeatherManager.h"

REGISTER_COMPONENT(WaterManager);

// The quality's number is used directly as a WaterTiles value, so the two enums must keep the same
// order: a level numbered 2 gives "Water/Water_High".
std::string WaterManager::WaterTemplate(QualityLevel quality) {
  const auto tiles = IsValidEnum(quality) ? WaterTiles(int(quality)) : WaterTiles::Water_Medium;
  return "Water/" + std::string(EnumName(tiles));
}

void WaterManager::LoadWater(QualityLevel _quality) {
  if (!IsValidEnum(_quality)) {
    engine::Log::Warning("WaterManager: unknown quality level " + std::to_string(int(_quality)) +
                         "; the sea is drawn at Medium.");
    _quality = QualityLevel::Medium;
  }
  // The corrected level is stored, so the template and the Low check below agree.
  quality = _quality;
  const std::string path = WaterTemplate(quality);
  auto original = engine::Resources::LoadTemplate(path);
  engine::GameObject* water = original ? engine::Instantiate(*original) : nullptr;
  if (!water) {
    engine::Log::Error("WaterManager: the sea surface '" + path + "' couldn't be made; the voyage goes on without it.");
    return;
  }
  waterPlane = water;
  waterMaterial = water->GetComponentInChildren<engine::MeshRenderer>(true);
  updateWaterPosition = quality == QualityLevel::Low;
  // The sun is looked up once, here. The weather must already have made it, or the horizon keeps
  // the template's colour.
  const LevelManager* level = LevelManager::Instance();
  const WeatherManager* weather = level ? level->GetWeatherManager() : nullptr;
  dayTimeLightProperties = weather ? weather->GetDayTimeLightProperties() : nullptr;
  updateWaterHorizonColor = dayTimeLightProperties && waterMaterial;
}

void WaterManager::UpdateWater(const engine::Vector3& position) {
  if (updateWaterPosition) SetWaterPosition(position);
  if (updateWaterHorizonColor && dayTimeLightProperties && waterMaterial) {
    const LevelManager* level = LevelManager::Instance();
    // Without a clock the horizon is coloured as at noon.
    const float hour = level && level->gameTimeManager ? level->gameTimeManager->GetHourOfDay() : 12;
    waterMaterial->material()->SetColor("_HorizonColor", dayTimeLightProperties->GetWaterHorizonColor(hour));
  }
}

void WaterManager::SetWaterPosition(const engine::Vector3& position) {
  if (waterPlane) waterPlane->transform()->SetPosition({position.x, 0, position.z});
}

// Goes by the shader's name over the renderers found, so it needs no LoadWater and also reaches
// seas this manager did not make.
void WaterManager::TintHorizons(const engine::Color& horizon) {
  for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>())
    if (renderer->material()->shader().name == "Water") renderer->material()->SetColor("_HorizonColor", horizon);
}

void WaterManager::ShowWaterPlane(bool val) {
  if (waterPlane) waterPlane->SetActive(val);
}
