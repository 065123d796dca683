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

// Placeholders until the voyage is assembled.
void LevelManager::GamePause(bool) { isPaused = true; }
void LevelManager::GameResume() { isPaused = false; }
void LevelManager::SaveCheckpoint() {}
void LevelManager::StopBoat() {}
void LevelManager::DropTheAnchor() {}
void LevelManager::LevelComplete() {}
void LevelManager::RefuelBoat() {}
void LevelManager::RepairBoat() {}
void LevelManager::SelectMission() {}
void LevelManager::SOSBoat(bool) {}
void LevelManager::SinkBoat() {}
void LevelManager::ResetBoatAfterSink() {}
void LevelManager::SkipToDestination() {}
void LevelManager::OpenHarbor() {}
void LevelManager::DisableHarbor() {}
void LevelManager::StartTakingPicture() {}
void LevelManager::ChangeCamera() {}
void LevelManager::SwitchCamera(int) {}
int LevelManager::GetIntCameraNumber() const { return 0; }
void LevelManager::SetCameraNumberOnScreenshot(int) {}
void LevelManager::BoatHorn() {}
void LevelManager::ShakeCamera() {}
void LevelManager::IsRaining(bool) {}
void LevelManager::PrecipitaionLevel(PrecipitationLevel) {}
void LevelManager::ChangeCountryAudioClip(CountryName) {}
void LevelManager::ShowCargo(bool) {}
void LevelManager::RefreshSelectMissionSpots() {}
void LevelManager::RefreshParkingSpots(const std::string&) {}

engine::Vector3 LevelManager::GetBoatPosition() const { return {}; }
engine::Transform* LevelManager::GetBoatTransform() const { return nullptr; }
engine::Vector3 LevelManager::GetBoatVelocity() const { return {}; }
engine::Vector3 LevelManager::GetMapPosition() const { return {}; }
engine::Transform* LevelManager::GetMapTransform() const { return nullptr; }
engine::Transform* LevelManager::GetParkingTransform(AllPorts) const { return nullptr; }
float LevelManager::GetBoatWidth() const { return 8; }
float LevelManager::GetBoatHeight() const { return 1.5f; }
bool LevelManager::IsInteriorCamera() const { return false; }
