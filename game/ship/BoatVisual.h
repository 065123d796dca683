#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/cameras/BoatCamera.h"
#include "game/core/enums/QualityLevel.h"
#include "game/core/save/SavedProperties.h"
#include "game/ship/AnchorPhase.h"
#include "game/ship/BodyColorComponents.h"
#include "game/ship/BodyTextComponents.h"

// The root of a ship's visual template: shows the ship's livery on its hull
// renderers, hull words and flag, and holds the parts its effects, lights and
// cameras work on. Every renderer paints its own material copy, so a livery never
// reaches the template or another ship.
class BoatSounds;

class BoatVisual : public engine::Component {
 public:
  static constexpr std::string_view defaultWord = "TARVIK";
  // A new hull word's colour, stored unscaled.
  static constexpr CustomColor defaultWordColor{255, 255, 255, 255};

  // Livery.
  std::vector<engine::Ref<engine::MeshRenderer>> bodyColor;  // hull renderers, same slots each
  std::vector<BodyColorComponents> bodyColorComponents;
  std::vector<BodyTextComponents> bodyTextComponents;
  std::vector<engine::Ref<engine::MeshRenderer>> flagRenderer;

  // Lights, interior and cargo.
  std::vector<engine::Ref<engine::GameObject>> lightsCommon;
  std::vector<engine::Ref<engine::GameObject>> lightsLow;
  std::vector<engine::Ref<engine::GameObject>> lightsHigh;
  std::vector<engine::Ref<engine::MeshRenderer>> interiorMaterials;
  float glowMinIntensity = 0;
  float glowMaxIntensity = 1;
  engine::Ref<engine::GameObject> cargoObject;

  // Placement and motion.
  engine::Ref<engine::Transform> boatGraphic;
  engine::Ref<engine::Transform> instinatiatePosition;  // local height = waterline offset
  engine::Ref<engine::Transform> steeringWheel;

  // Voyage effects.
  std::vector<engine::Ref<engine::ParticleSystem>> smokeParticleSystem;
  engine::Ref<engine::ParticleSystem> trailMainParticleSystem;
  engine::Ref<engine::ParticleSystem> trailParticleSystem;
  engine::Ref<engine::ParticleSystem> smokeDamageParticleSystem;
  std::vector<engine::Ref<engine::ParticleSystem>> sideParticles;
  engine::Ref<engine::GameObject> sparkleParticle;
  std::vector<engine::Ref<engine::GameObject>> anchorSplashParticle;
  engine::Ref<engine::GameObject> floatingDebris;
  engine::Ref<engine::Animator> anchorAnimator;
  engine::Ref<engine::LineRenderer> anchorChainLeft;
  engine::Ref<engine::LineRenderer> anchorChainRight;
  std::vector<engine::Ref<engine::Transform>> anchorPointsLeft;
  std::vector<engine::Ref<engine::Transform>> anchorPointsRight;
  engine::Ref<engine::Camera> anchorCamera;

  // Voyage cameras, in the order the camera button cycles through them.
  std::vector<BoatCamera> boatCameras;

  // Run-time.
  std::vector<int> maxSmokeParticle;
  int maxTrailMainParticle = 0;
  int maxTrailParticle = 0;
  int maxSmokeDamageParticle = 0;
  float maxRpm = 1;
  QualityLevel qualityLevel = QualityLevel::Low;
  float rainVolume = 0;
  engine::Ref<BoatSounds> boatSounds;
  bool sparkleParticleIsActive = false;
  float timeElapsedToDisableSparkle = 0;
  float timeToDisableSparkle = 2;

  void Fields(engine::FieldVisitor& v) override;

  // Paints a whole livery: hull words, hull colours with their small parts, flag.
  void UpdateVisualUpgrades(const UpgradeVisual& upgradeVisual);
  // Gives the small parts of the material's slot the material's colour.
  void ColorPlaneSmallComponents(const engine::Material& material);
  void SetDefaultText();
  void SetDefaultFlag();

  // Voyage: prepares the model and its effects (livery, emitter caps, lights off).
  void InitalizeBoat(const UpgradeVisual& upgradeVisual, float minRpm, float _maxRpm, QualityLevel quality);
  // One physics tick of what the ship is doing; boatSteering is the rudder over its
  // maximum, damage the hull's remaining life.
  void UpdateVisual(float rpm, float damage, bool updateAnchor, float boatSteering, bool isInteriorCamera,
                    bool lightsOn, bool boatInCollision, float speed, float distance, float _rainVolume, float hour);
  // Harbor: a still ship on show, with no effects, cargo, lights or ship cameras.
  void PrepareBoatForHarbor(QualityLevel quality);
  // One frame of bobbing.
  void Buoyancy();
  void SetAnchorTrigger(AnchorPhase phase);
  void ShowSparkleParticle(bool val, const engine::Vector3& pos);
  // The model settles and heels over; SosBoat puts it back upright on the water.
  void SinkBoat();
  void SosBoat();
  // Shows the debris, each piece started 2 to 5 m down to float up; without debris nothing.
  void ActivateFloatingObjects();
  // The anchor animation's splash: the splash objects and their sound.
  void AnchorSplash();
  // Bow waves on or off.
  void UpdateSideParticles(bool val);
  void OnDestroy() override;
  void ShowCargo(bool val);
  void BoatHornSound();
  void ActivateLights(bool on);

  // The colours the hull shows now, one per material of the first hull renderer.
  std::vector<CustomColor> BodyColors() const;
  // A new ship's hull words: the default word in white for every hull word component.
  std::vector<TextBodyProperties> DefaultTexts() const;
  // A paused game holds the ship still: its wakes stop growing (they would pile up at the
  // stern) and start again when the voyage goes on.
  void PauseWakes(bool paused);

 private:
  void UpdateParticles(float rpm, float damage);
  void PlaceWakes();
  void SetWakeAndBowWaves(bool on);
  engine::Routine Sink();
  // The chains run through their points while the anchor is down, and are cleared after.
  void UpdateAnchorChain();
  void ClearAnchorChains();

  float bobTime_ = 0;
  bool wakesPaused_ = false;
  engine::RoutineId sinking_ = 0;

  void ApplyText(const TextBodyProperties& text);
  void ApplyBodyColor(size_t index, const CustomColor& color);
  void ApplyFlag(FlagsEnum flag);
};
