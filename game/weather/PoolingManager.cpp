/*
 * Keeps a pool of cloud objects in which an inactive object is a free one. Initialize comes before
 * GetCloud, since it sets the parent and makes one cloud per template. GetCloud hands out a copy
 * of a pool record and grows the pool when every cloud of that kind is in use. The caller must
 * activate the cloud, or the next request gets the same one.
 */
#include "game/weather/PoolingManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

REGISTER_COMPONENT(PoolingManager);

void PoolingManager::Initialize(engine::Transform* parent) {
  cloudParent = parent;
  for (const WeatherCloudsProperties& original : weatherCloudsProperties) Add(original);
}

bool PoolingManager::Add(const WeatherCloudsProperties& original) {
  auto made = engine::Resources::LoadTemplate(original.cloudPrefab);
  if (!made) {
    engine::Log::Warning("PoolingManager: the cloud \"" + original.cloudPrefab + "\" is left out.");
    return false;
  }
  engine::GameObject* cloud = engine::Instantiate(*made, cloudParent.get());
  cloud->SetActive(false);
  WeatherCloudsProperties pooled = original;
  pooled.cloud = cloud;
  cloudsObjects.push_back(pooled);
  return true;
}

WeatherCloudsProperties PoolingManager::GetCloud(WeatherType weatherType, PrecipitationLevel level) {
  auto fits = [&](const WeatherCloudsProperties& c) {
    return c.weatherType == weatherType && c.precipitationsLevel == level;
  };
  for (const WeatherCloudsProperties& pooled : cloudsObjects)
    if (fits(pooled) && pooled.cloud && !pooled.cloud->activeSelf()) return pooled;
  // Templates may share a kind; the first that can be made is used.
  for (const WeatherCloudsProperties& original : weatherCloudsProperties)
    if (fits(original) && Add(original)) return cloudsObjects.back();
  WeatherCloudsProperties none;
  none.weatherType = weatherType;
  none.precipitationsLevel = level;
  return none;
}
