#include "game/voyage/LevelManager.h"

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(LevelManager);

void LevelManager::Awake() {
  if (!instance_) instance_ = this;
}

void LevelManager::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

void LevelManager::RefuelBoat() {}
void LevelManager::RepairBoat() {}
void LevelManager::SelectMission() {}
void LevelManager::ShakeCamera() {}
void LevelManager::IsRaining(bool) {}
void LevelManager::PrecipitaionLevel(PrecipitationLevel) {}
void LevelManager::ChangeCountryAudioClip(CountryName) {}

engine::Vector3 LevelManager::GetBoatPosition() const { return {}; }
engine::Transform* LevelManager::GetBoatTransform() const { return nullptr; }
float LevelManager::GetBoatWidth() const { return 8; }
float LevelManager::GetBoatHeight() const { return 1.5f; }
