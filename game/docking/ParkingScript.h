#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/enums/ParkingResult.h"

namespace engine {
class Transform;
}
class BerthLights;
class ColliderHit;

// The berth marker: once a second it rates where the ship lies on its floor and walls
// and publishes the verdict with the heading error.
class ParkingScript : public engine::Component {
 public:
  static inline engine::Event<ParkingResult, float> onParking;
  // Below this heading error a ship on the floor lies the right way.
  static constexpr float kMaxHeadingError = 30;

  engine::Ref<ColliderHit> floor;
  std::vector<engine::Ref<ColliderHit>> walls;
  float elapsedUpdateParkingTime = 0;
  float updateParkingTime = 1;
  engine::Ref<engine::Transform> collidersHolder;
  engine::Ref<engine::Transform> graphicHolder;
  float defaultBoatWidth = 8;
  float defaultBoatHeight = 1.5f;
  engine::Ref<BerthLights> lights;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  static void TriggerParkingEvent(ParkingResult result, float angle);
  // Fits the marker to a ship `width` long and `height` wide.
  void ScaleParkingSpot(float width, float height);
  // Rates the ship now and publishes the verdict.
  void IsParked();

  struct Verdict {
    ParkingResult result;
    float angle;
  };
  // The verdict for a floor report (-1 empty, else the ship's heading), whether a wall
  // is touched, and the berth's own heading.
  static Verdict Rate(float floorReport, bool wallTouched, float berthHeading);
};
