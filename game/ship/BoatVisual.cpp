/*
 * Drives what is seen and heard of a ship: livery, lights, smoke, wakes, swell, anchor chains,
 * sparks and sinking. InitalizeBoat readies a ship for sailing by recording the particle caps of
 * its smoke and wake emitters and setting them to zero. UpdateVisual then scales those recorded
 * caps by engine revolutions and hull state, so it needs InitalizeBoat to have run first.
 * PrepareBoatForHarbor sets up a still ship instead. The sinking_ handle decides who may move the
 * model: the swell while it is zero, the sinking routine once it is set, until SosBoat clears it.
 */
#include "game/ship/BoatVisual.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/TextureLoader.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/audio/BoatSounds.h"
#include "game/screens/ScreenParts.h"
#include "game/ship/effects/AnchorAnimationTrigger.h"
#include "game/ship/effects/FloatingObject.h"

REGISTER_COMPONENT(BoatVisual);

namespace {

engine::Color HullColor(const CustomColor& c) { return {c.r, c.g, c.b, c.a}; }

// Text colours are divided by a scale, alpha included, while hull colours pass through unchanged,
// so the two converters are not interchangeable.
engine::Color WordColor(const CustomColor& c) {
  constexpr float scale = TextBodyProperties::kWordColorScale;
  return {c.r / scale, c.g / scale, c.b / scale, c.a / scale};
}

}  // namespace

void BoatVisual::Fields(engine::FieldVisitor& v) {
  v.Field("bodyColor", bodyColor);
  v.Field("bodyColorComponents", bodyColorComponents);
  v.Field("bodyTextComponents", bodyTextComponents);
  v.Field("flagRenderer", flagRenderer);
  v.Field("lightsCommon", lightsCommon);
  v.Field("lightsLow", lightsLow);
  v.Field("lightsHigh", lightsHigh);
  v.Field("interiorMaterials", interiorMaterials);
  v.Field("glowMinIntensity", glowMinIntensity);
  v.Field("glowMaxIntensity", glowMaxIntensity);
  v.Field("cargoObject", cargoObject);
  v.Field("boatGraphic", boatGraphic);
  v.Field("instinatiatePosition", instinatiatePosition);
  v.Field("steeringWheel", steeringWheel);
  v.Field("smokeParticleSystem", smokeParticleSystem);
  v.Field("trailMainParticleSystem", trailMainParticleSystem);
  v.Field("trailParticleSystem", trailParticleSystem);
  v.Field("smokeDamageParticleSystem", smokeDamageParticleSystem);
  v.Field("sideParticles", sideParticles);
  v.Field("sparkleParticle", sparkleParticle);
  v.Field("anchorSplashParticle", anchorSplashParticle);
  v.Field("floatingDebris", floatingDebris);
  v.Field("anchorAnimator", anchorAnimator);
  v.Field("anchorChainLeft", anchorChainLeft);
  v.Field("anchorChainRight", anchorChainRight);
  v.Field("anchorPointsLeft", anchorPointsLeft);
  v.Field("anchorPointsRight", anchorPointsRight);
  v.Field("anchorCamera", anchorCamera);
  v.Field("boatCameras", boatCameras);
}

void BoatVisual::UpdateVisualUpgrades(const UpgradeVisual& upgradeVisual) {
  for (const TextBodyProperties& text : upgradeVisual.textBody) ApplyText(text);
  engine::MeshRenderer* firstHull = bodyColor.empty() ? nullptr : bodyColor.front().get();
  // Colours pair with hull materials by index. ApplyBodyColor must come first, because the small
  // parts take their colour by reading it back from the first hull renderer's material.
  for (size_t k = 0; k < upgradeVisual.bodyColor.size(); ++k) {
    ApplyBodyColor(k, upgradeVisual.bodyColor[k]);
    if (firstHull && int(k) < firstHull->materialCount()) ColorPlaneSmallComponents(*firstHull->material(int(k)));
  }
  ApplyFlag(upgradeVisual.currentFlag);
}

void BoatVisual::ApplyText(const TextBodyProperties& text) {
  for (BodyTextComponents& component : bodyTextComponents) {
    // Only the first slot with this position is filled. A position the ship does not have changes
    // nothing and is not reported.
    if (component.textPosition != text.textPosition) continue;
    for (auto& mesh : component.texts) {
      if (!mesh) continue;
      mesh->text = text.word;
      mesh->color = WordColor(text.colorWord);
    }
    return;
  }
}

void BoatVisual::ApplyBodyColor(size_t index, const CustomColor& color) {
  for (auto& renderer : bodyColor) {
    if (!renderer) continue;
    // Renderers may have fewer materials than the livery has colours. On one with two materials,
    // index 2 is logged and skipped, while the other renderers still receive it.
    if (int(index) >= renderer->materialCount()) {
      engine::Log::Warning(gameObject()->name() + ": livery colour " + std::to_string(index) +
                           " has no hull material on " + renderer->gameObject()->name() + "; skipped");
      continue;
    }
    renderer->material(int(index))->SetColor(HullColor(color));
  }
}

void BoatVisual::ColorPlaneSmallComponents(const engine::Material& material) {
  for (BodyColorComponents& slot : bodyColorComponents) {
    // The link is a substring search in the material's name, so renaming a hull material can
    // detach its small parts. The first matching slot wins, so the order of bodyColorComponents
    // decides when one type's name is contained in another's.
    if (material.name.find(EnumName(slot.type)) == std::string::npos) continue;
    for (auto& renderer : slot.components)
      if (renderer) renderer->material()->SetColor(material.color());
    return;
  }
}

void BoatVisual::SetDefaultText() {
  for (BodyTextComponents& component : bodyTextComponents)
    for (auto& mesh : component.texts)
      if (mesh) mesh->text = std::string(defaultWord);
}

void BoatVisual::SetDefaultFlag() { ApplyFlag(FlagsEnum::Tarvik); }

void BoatVisual::ApplyFlag(FlagsEnum flag) {
  // A missing picture is logged by the loader and leaves the flag untextured.
  auto texture = engine::TextureLoader::Load("FlagsTextures/" + std::string(EnumName(flag)));
  for (auto& renderer : flagRenderer)
    if (renderer) renderer->material()->SetMainTexture(texture);
}

// Reads the livery back in material order, which is the order UpdateVisualUpgrades applies it in.
// The result is empty when there is no first hull renderer.
std::vector<CustomColor> BoatVisual::BodyColors() const {
  std::vector<CustomColor> colors;
  engine::MeshRenderer* firstHull = bodyColor.empty() ? nullptr : bodyColor.front().get();
  if (!firstHull) return colors;
  for (engine::Material* material : firstHull->materials()) {
    const engine::Color c = material->color();
    colors.push_back({c.r, c.g, c.b, c.a});
  }
  return colors;
}

// Gives one entry per text slot with the default word and colour, whatever the meshes show at the
// moment.
std::vector<TextBodyProperties> BoatVisual::DefaultTexts() const {
  std::vector<TextBodyProperties> texts;
  for (const BodyTextComponents& component : bodyTextComponents)
    texts.push_back({component.textPosition, std::string(defaultWord), defaultWordColor});
  return texts;
}

namespace {

constexpr float kWakeAboveWaterline = 0.5f;
constexpr float kSteeringWheelTurns = 1.5f;  // full rudder turns the wheel one and a half times
// Gentle swell: heave in units, roll and pitch in degrees, periods in seconds.
constexpr float kHeave = 0.02f, kHeavePeriod = 7.3f;
constexpr float kRoll = 0.8f, kRollPeriod = 9.1f;
constexpr float kPitch = 0.25f, kPitchPeriod = 6.1f;
// Sinking: how deep the model settles, how far it heels, in how many seconds.
constexpr float kSinkDepth = 1.6f, kSinkHeel = 28, kSinkPitch = 6, kSinkTime = 6;
// The share of the sinking after which the debris floats up.
constexpr float kDebrisStage = 0.3f;
// Bow waves break from this speed on (km/h as the motion model gives it).
constexpr float kBowWaveSpeed = 4;
constexpr float kTwoPi = 6.2831853f;

// The cast truncates, so a cap of 50 at a share of 0.33 gives 16, and a cap of 5 at 0.1 gives no
// particles.
int Scaled(int cap, float share) { return int(float(cap) * share); }

}  // namespace

void BoatVisual::PlaceWakes() {
  // Only the height is replaced; x and z stay as the template has them. With instinatiatePosition
  // at a local y of 1.2 the wakes sit at 1.7, and without it at 0.5.
  const float wakeHeight = (instinatiatePosition ? instinatiatePosition->localPosition().y : 0) + kWakeAboveWaterline;
  for (auto* wake : {trailMainParticleSystem.get(), trailParticleSystem.get()}) {
    if (!wake) continue;
    engine::Vector3 p = wake->transform()->localPosition();
    p.y = wakeHeight;
    wake->transform()->SetLocalPosition(p);
  }
}

void BoatVisual::PrepareBoatForHarbor(QualityLevel quality) {
  qualityLevel = quality;
  SetActive(floatingDebris, false);
  if (anchorAnimator) anchorAnimator->SetEnabled(false);
  SetActive(sparkleParticle, false);
  if (anchorCamera) anchorCamera->SetEnabled(false);
  for (auto& splash : anchorSplashParticle) SetActive(splash, false);
  for (auto& smoke : smokeParticleSystem)
    if (smoke) smoke->gameObject()->SetActive(false);
  if (smokeDamageParticleSystem) smokeDamageParticleSystem->gameObject()->SetActive(false);
  SetActive(cargoObject, false);
  // The voyage makes its cameras from these; on show they would draw over the harbor's.
  for (BoatCamera& camera : boatCameras) SetActive(camera.camera, false);
  ActivateLights(false);
  PlaceWakes();
  SetWakeAndBowWaves(false);  // a ship on show lies still
}

void BoatVisual::InitalizeBoat(const UpgradeVisual& upgradeVisual, float minRpm, float _maxRpm,
                               QualityLevel quality) {
  UpdateVisualUpgrades(upgradeVisual);
  // Removing before adding keeps a repeated call from subscribing the ship twice, which would run
  // AnchorSplash twice for one event.
  AnchorAnimationTrigger::onAnchorSplash.Remove(this, &BoatVisual::AnchorSplash);
  AnchorAnimationTrigger::onAnchorSplash.Add(this, &BoatVisual::AnchorSplash);
  for (auto& splash : anchorSplashParticle) SetActive(splash, false);
  PlaceWakes();
  // UpdateParticles divides by maxRpm, so a zero or negative maximum is replaced by 1.
  maxRpm = _maxRpm > 0 ? _maxRpm : 1;
  if (anchorCamera) anchorCamera->SetEnabled(false);
  qualityLevel = quality;
  maxSmokeParticle.clear();
  for (auto& smoke : smokeParticleSystem) {
    // A missing emitter still gets an entry, so that index i in maxSmokeParticle belongs to index
    // i in smokeParticleSystem, as UpdateParticles assumes.
    maxSmokeParticle.push_back(smoke ? smoke->maxParticles() : 0);
    if (smoke) smoke->SetMaxParticles(0);
  }
  if (boatGraphic) boatGraphic->SetLocalPosition(engine::Vector3(0));
  // The cap has to be read before it is zeroed, since it is the full amount that later shares are
  // taken from. At zero the emitters show nothing new until UpdateVisual raises them.
  auto remember = [](const engine::Ref<engine::ParticleSystem>& p, int& cap) {
    cap = p ? p->maxParticles() : 0;
    if (p) p->SetMaxParticles(0);
  };
  remember(trailMainParticleSystem, maxTrailMainParticle);
  remember(trailParticleSystem, maxTrailParticle);
  remember(smokeDamageParticleSystem, maxSmokeDamageParticle);
  ShowCargo(false);
  boatSounds = GetComponent<BoatSounds>();
  if (!boatSounds) boatSounds = gameObject()->AddComponent<BoatSounds>();
  boatSounds->Initialize(minRpm, maxRpm);
  SetActive(floatingDebris, false);
  for (auto& light : lightsHigh) SetActive(light, false);
  for (auto& light : lightsLow) SetActive(light, false);
  SetActive(sparkleParticle, false);
}

void BoatVisual::UpdateVisual(float rpm, float damage, bool updateAnchor, float boatSteering,
                              bool isInteriorCamera, bool lightsOn, bool boatInCollision, float speed,
                              float distance, float _rainVolume, float /*hour*/) {
  // Swell and anchor work exclude each other. While updateAnchor is set the model is not bobbed,
  // the chains are redrawn and the bow waves are left alone; otherwise the chains are cleared and
  // the bow waves follow the speed.
  if (!updateAnchor) Buoyancy();
  rainVolume = _rainVolume;
  if (boatSounds) boatSounds->UpdateSounds(rpm, isInteriorCamera, distance, rainVolume);
  UpdateParticles(rpm, damage);
  if (updateAnchor) {
    UpdateAnchorChain();
  } else {
    ClearAnchorChains();
    UpdateSideParticles(speed > kBowWaveSpeed);
  }
  // A boatSteering of 1 turns the wheel by 1 * 360 * 1.5 = 540 degrees, and -0.5 turns it by -270.
  if (steeringWheel)
    steeringWheel->SetLocalEulerAngles(engine::Vector3(0, 0, boatSteering * 360 * kSteeringWheelTurns));
  ActivateLights(lightsOn);
  // Scraping: moving with land close by (the land limit holds some side back).
  if (boatSounds) boatSounds->DamageShallowWaterSound(speed > 1 && !boatInCollision);
  // The sparks end by time, and through ShowSparkleParticle rather than by hiding the object
  // directly, so that the two hit sounds are told as well.
  if (sparkleParticleIsActive) {
    timeElapsedToDisableSparkle += engine::Time::deltaTime();
    if (timeElapsedToDisableSparkle >= timeToDisableSparkle) {
      ShowSparkleParticle(false, engine::Vector3(0));
      timeElapsedToDisableSparkle = 0;
    }
  }
}

void BoatVisual::UpdateParticles(float rpm, float damage) {
  if (smokeDamageParticleSystem) {
    const float maxLife = MyBoat::intactHull;
    // Despite its name, damage counts the hull that is left: intactHull or more gives no smoke, a
    // quarter of it gives a share of 0.75, and zero or less gives the full cap.
    const float share = damage >= maxLife ? 0 : engine::Mathf::Clamp01(1 - damage / maxLife);
    smokeDamageParticleSystem->SetMaxParticles(Scaled(maxSmokeDamageParticle, share));
  }
  // The sign is dropped, so going astern smokes and trails like going ahead. With a maxRpm of
  // 5000, -1250 gives 0.25 and a cap of 40 becomes 10. Beyond maxRpm the share stays at 1.
  const float f = rpm == 0 ? 0 : engine::Mathf::Clamp01(std::abs(rpm) / maxRpm);
  for (size_t i = 0; i < smokeParticleSystem.size() && i < maxSmokeParticle.size(); ++i)
    if (smokeParticleSystem[i]) smokeParticleSystem[i]->SetMaxParticles(Scaled(maxSmokeParticle[i], f));
  if (trailMainParticleSystem) trailMainParticleSystem->SetMaxParticles(Scaled(maxTrailMainParticle, f));
  if (trailParticleSystem) trailParticleSystem->SetMaxParticles(Scaled(maxTrailParticle, f));
}

void BoatVisual::Buoyancy() {
  // Sink sets the same pose, so the swell must keep out. Sink does not clear sinking_ when it
  // finishes, which keeps a sunken ship down.
  if (!boatGraphic || sinking_) return;
  bobTime_ += engine::Time::deltaTime();
  // The pose is computed from the total time rather than added to the last one, so it cannot drift
  // from level. The differing periods keep heave, roll and pitch out of step; heave first peaks at
  // 0.02 after a quarter of 7.3 seconds.
  auto wave = [this](float period) { return std::sin(bobTime_ * kTwoPi / period); };
  boatGraphic->SetLocalPosition(engine::Vector3(0, kHeave * wave(kHeavePeriod), 0));
  boatGraphic->SetLocalEulerAngles(engine::Vector3(kPitch * wave(kPitchPeriod), 0, kRoll * wave(kRollPeriod)));
}

// Navigation lights always with the ship's lights; the deck floods as the quality allows.
void BoatVisual::ActivateLights(bool on) {
  for (auto& light : lightsCommon) SetActive(light, on);
  // The two deck sets never shine together: any quality other than Low uses the high set, and
  // switching off darkens both whatever the quality.
  for (auto& light : lightsLow) SetActive(light, on && qualityLevel == QualityLevel::Low);
  for (auto& light : lightsHigh) SetActive(light, on && qualityLevel != QualityLevel::Low);
}

void BoatVisual::SetAnchorTrigger(AnchorPhase phase) {
  // The phase's enum name is the trigger name, so renaming a phase also means renaming the trigger
  // in the animator.
  if (anchorAnimator) anchorAnimator->SetTrigger(std::string(EnumName(phase)));
  if (phase == AnchorPhase::Lift)
    for (auto& splash : anchorSplashParticle) SetActive(splash, false);
  // Only lifting the anchor starts the wakes again; any other phase stops them.
  SetWakeAndBowWaves(phase == AnchorPhase::Lift);
  if (phase == AnchorPhase::Drop && boatSounds) boatSounds->AnchorChainSound();
}

void BoatVisual::BoatHornSound() {
  if (boatSounds) boatSounds->HornSound();
}

void BoatVisual::UpdateSideParticles(bool val) {
  for (auto& side : sideParticles) {
    // UpdateVisual calls this repeatedly, so emitters already in the wanted state are skipped and
    // Play or Stop is called only on a change.
    if (!side || side->isPlaying() == val) continue;
    if (val)
      side->Play();
    else
      side->Stop();
  }
}

void BoatVisual::PauseWakes(bool paused) {
  engine::ParticleSystem* wakes[] = {trailMainParticleSystem.get(), trailParticleSystem.get()};
  for (engine::ParticleSystem* wake : wakes) {
    if (!wake) continue;
    // The flag records that a wake was playing when the pause came, so resuming does not start
    // wakes that were already stopped, for instance by the anchor. A second pause finds nothing
    // playing and leaves the flag set.
    if (paused && wake->isPlaying()) {
      wake->Stop();
      wakesPaused_ = true;
    } else if (!paused && wakesPaused_) {
      wake->Play();
    }
  }
  // Cleared only after the loop, because both wakes have to see the flag.
  if (!paused) wakesPaused_ = false;
}

void BoatVisual::SetWakeAndBowWaves(bool on) {
  // An explicit on or off replaces a pending pause. Otherwise, after an anchor drop during a
  // pause, PauseWakes(false) would start the wakes again.
  wakesPaused_ = false;
  std::vector<engine::ParticleSystem*> emitters{trailMainParticleSystem.get(), trailParticleSystem.get()};
  for (auto& side : sideParticles) emitters.push_back(side.get());
  for (engine::ParticleSystem* emitter : emitters) {
    if (!emitter) continue;
    if (on) {
      emitter->Play();
    } else {
      emitter->Stop();
    }
  }
}

void BoatVisual::ShowSparkleParticle(bool val, const engine::Vector3& pos) {
  // The sounds are told on each call, ahead of the early returns. A new hit while sparks are
  // showing therefore reaches them, but neither moves the sparks nor restarts their timer.
  if (boatSounds) {
    boatSounds->DamageHitSound(val);
    boatSounds->DamageHitAlarmSound(val);
  }
  if (!val) {
    SetActive(sparkleParticle, false);
    sparkleParticleIsActive = false;
    return;
  }
  if (sparkleParticleIsActive) return;
  // Set even when the ship has no sparkle object, so that the timer in UpdateVisual still runs and
  // switches the hit sounds off.
  sparkleParticleIsActive = true;
  if (!sparkleParticle) return;
  sparkleParticle->SetActive(true);
  sparkleParticle->transform()->SetPosition(pos);
}

void BoatVisual::SinkBoat() {
  // A set sinking_ makes a second call do nothing, so the sinking cannot start over halfway. The
  // layer changed below is put back by SosBoat.
  if (!boatGraphic || sinking_) return;
  boatGraphic->gameObject()->SetLayerRecursively(engine::LayerMask::NameToLayer("Default"));
  sinking_ = StartCoroutine(Sink());
}

engine::Routine BoatVisual::Sink() {
  // Starting from the current position avoids a jump in height when the swell has the model raised
  // or lowered.
  const engine::Vector3 from = boatGraphic->localPosition();
  bool debris = false;
  // The progress k is the square of the elapsed share. After 3 of 6 seconds it is 0.25, which puts
  // the hull 0.4 down with 7 degrees of heel; the debris stage of 0.3 is reached after about 3.3
  // seconds.
  for (float t = 0; t < kSinkTime; t += engine::Time::deltaTime()) {
    // Slow at first, then the hull goes faster as it floods.
    const float k = (t / kSinkTime) * (t / kSinkTime);
    // Once the deck is awash, what was loose on it comes up from below.
    if (!debris && k >= kDebrisStage) debris = true, ActivateFloatingObjects();
    boatGraphic->SetLocalPosition(from - engine::Vector3(0, kSinkDepth * k, 0));
    boatGraphic->SetLocalEulerAngles(engine::Vector3(-kSinkPitch * k, 0, kSinkHeel * k));
    co_await engine::NextFrame{};
  }
  // The loop leaves once t reaches kSinkTime, without having shown k = 1, so the final pose is set
  // here exactly.
  boatGraphic->SetLocalPosition(from - engine::Vector3(0, kSinkDepth, 0));
  boatGraphic->SetLocalEulerAngles(engine::Vector3(-kSinkPitch, 0, kSinkHeel));
}

void BoatVisual::SosBoat() {
  // The routine is stopped before the pose is reset, or its next step would push the model down
  // again. Clearing the handle lets the swell, and a later SinkBoat, run.
  if (sinking_) StopCoroutine(sinking_);
  sinking_ = 0;
  if (boatGraphic) {
    boatGraphic->SetLocalPosition(engine::Vector3(0));
    boatGraphic->SetLocalEulerAngles(engine::Vector3(0));
    boatGraphic->gameObject()->SetLayerRecursively(engine::LayerMask::NameToLayer("Boat"));
  }
  SetActive(floatingDebris, false);
}

void BoatVisual::ActivateFloatingObjects() {
  if (!floatingDebris) return;
  floatingDebris->SetActive(true);
  engine::Transform* pieces = floatingDebris->transform();
  for (int i = 0; i < pieces->childCount(); ++i) {
    engine::Transform* piece = pieces->GetChild(i);
    const engine::Vector3 p = piece->position();
    // Each piece keeps its x and z and starts 2 to 5 units below world height zero; a draw of 3.2
    // puts it at -3.2. It is placed before InitializeFloatObject is called, so that call finds it
    // at its starting depth.
    piece->SetPosition({p.x, -engine::Random::Range(2.0f, 5.0f), p.z});
    if (auto* floating = piece->gameObject()->GetComponent<FloatingObject>()) floating->InitializeFloatObject();
  }
}

// Runs from the anchor splash event. The splash objects stay active until SetAnchorTrigger
// receives Lift or the ship is set up again.
void BoatVisual::AnchorSplash() {
  if (boatSounds) boatSounds->AnchorSplashSound();
  for (auto& splash : anchorSplashParticle) SetActive(splash, true);
}

void BoatVisual::UpdateAnchorChain() {
  auto lay = [](engine::LineRenderer* chain, const std::vector<engine::Ref<engine::Transform>>& points) {
    if (!chain || points.empty()) return;
    chain->SetPositionCount(int(points.size()));
    // The points are world positions, so the line has to be laid again as the ship or anchor
    // moves. A missing point is skipped but keeps its index, so the others stay in their places.
    for (size_t i = 0; i < points.size(); ++i)
      if (points[i]) chain->SetPosition(int(i), points[i]->position());
  };
  lay(anchorChainLeft.get(), anchorPointsLeft);
  lay(anchorChainRight.get(), anchorPointsRight);
}

void BoatVisual::ClearAnchorChains() {
  // This runs on each update without anchor work, so chains that are already empty are left
  // untouched.
  for (engine::LineRenderer* chain : {anchorChainLeft.get(), anchorChainRight.get()})
    if (chain && chain->positionCount() > 0) chain->SetPositionCount(0);
}

// The event holds a pointer to this ship, and firing it after the ship is gone would call into a
// destroyed object.
void BoatVisual::OnDestroy() { AnchorAnimationTrigger::onAnchorSplash.Remove(this, &BoatVisual::AnchorSplash); }

void BoatVisual::ShowCargo(bool val) { SetActive(cargoObject, val); }
