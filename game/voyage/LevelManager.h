#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/enums/CountryName.h"
#include "game/core/enums/PrecipitationLevel.h"

namespace engine {
class Transform;
}

// The controller of a voyage: builds the sea, the ports, the ship, its cameras and
// the driving interface, and runs the voyage's state changes. One per Game scene;
// everything else reaches it through Instance(), which is empty outside a voyage.
class LevelManager : public engine::Component {
 public:
  static LevelManager* Instance() { return instance_.get(); }

  bool isPaused = false;
  bool levelComplete = false;
  bool tutorialIsActive = false;

  void Awake() override;
  void OnDestroy() override;

  // Service points.
  void RefuelBoat();
  void RepairBoat();
  void SelectMission();

  // Ship events.
  void ShakeCamera();
  void IsRaining(bool val);
  void PrecipitaionLevel(PrecipitationLevel level);
  void ChangeCountryAudioClip(CountryName country);

  // Queries. Without a ship they answer as for a ship at the origin, 8 by 1.5.
  engine::Vector3 GetBoatPosition() const;
  engine::Transform* GetBoatTransform() const;
  float GetBoatWidth() const;
  float GetBoatHeight() const;

 private:
  static inline engine::Ref<LevelManager> instance_;
};
