/*
 * Runs the harbor on show: scenery switched by quality, a water plane, the sun's angle, and one
 * ship at the berth with its showcase camera. Start brings up water and scenery, while
 * InstantiateBoat starts a coroutine that removes the old ship, builds and frames the new one and
 * sets the lamps by the hour. That work spreads over several frames, so instantiateRun marks a
 * replacement in progress: LateUpdate then leaves camera and ship alone, and a further request is
 * only noted in currentBoat. waterPlane plays a similar part for the sun, which is turned only
 * once the water is there.
 */
#include "game/harbor/HarborManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "game/cameras/CameraInput.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/SceneNames.h"
#include "game/core/SettingsManager.h"
#include "game/ship/BoatEngine.h"
#include "game/ship/BoatVisual.h"
#include "game/voyage/LevelManager.h"
#include "game/water/WaterManager.h"

REGISTER_COMPONENT(HarborManager);

namespace {

const engine::Vector3 kSunRotation{40, 50, 0};

engine::GameObject* InstantiateTemplate(const std::string& path) {
  auto original = engine::Resources::LoadTemplate(path);
  return original ? engine::Instantiate(*original) : nullptr;
}

void SetListActive(const std::vector<engine::Ref<engine::Transform>>& list, bool active) {
  for (const auto& t : list)
    if (t) t->gameObject()->SetActive(active);
}

// Falls back to Medium when there is no game manager or it has no settings.
QualityLevel CurrentQuality() {
  GameManager* game = GameManager::Instance();
  return game && game->SettingsManager() ? game->SettingsManager()->QualityLevel() : QualityLevel::Medium;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CameraInput, and the unique_ptr needs the complete type to delete it.
HarborManager::HarborManager() = default;
HarborManager::~HarborManager() = default;

void HarborManager::Fields(engine::FieldVisitor& v) {
  v.Field("lowQualityObjects", lowQualityObjects);
  v.Field("mediumQualityObjects", mediumQualityObjects);
  v.Field("highQualityObjects", highQualityObjects);
  v.Field("instantiateBoatPoint", instantiateBoatPoint);
  v.Field("cameraHarbor", cameraHarbor);
  v.Field("spotLight", spotLight);
}

void HarborManager::Awake() {
  // The first harbor to wake keeps the instance; a later one leaves it as it is.
  if (!instance_) instance_ = this;
}

void HarborManager::Start() {
  // The quality must be known first: both the water template and the scenery lists are chosen from
  // currentQuality.
  currentQuality = CurrentQuality();
  StartCoroutine(LoadWater());
  SetHarborQuality();
  cameraInput = std::make_unique<CameraInput>();
  cameraInput->Initialize();
}

void HarborManager::OnDestroy() {
  // Only the registered harbor clears the instance, so destroying a second one does not unregister
  // the first.
  if (instance_.get() == this) instance_ = {};
}

void HarborManager::ShowHarbor(bool val) {
  gameObject()->SetActive(val);
  // The sun is turned again on each showing, since a voyage may have moved it in between.
  if (val) StartCoroutine(LightSetup());
}

// The lists add up: Low shows only the low list, Medium the low and medium ones, High all three.
void HarborManager::SetHarborQuality() {
  SetListActive(lowQualityObjects, true);
  SetListActive(mediumQualityObjects, currentQuality != QualityLevel::Low);
  SetListActive(highQualityObjects, currentQuality == QualityLevel::High);
  // Fog is a global render setting, so it is changed only while the harbor is the active scene; a
  // harbor shown over another scene leaves that scene's fog alone.
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (active && active->name() == EnumName(SceneNames::Harbor))
    engine::RenderSettings::fog = currentQuality != QualityLevel::Low;
}

void HarborManager::RefreshScene(QualityLevel quality) {
  if (quality == currentQuality) return;
  currentQuality = quality;
  StartCoroutine(LoadWater());
  SetHarborQuality();
}

engine::Routine HarborManager::LoadWater() {
  if (waterPlane) {
    engine::Destroy(waterPlane.get());
    // The old plane gets a frame to go before its replacement is made.
    co_await engine::NextFrame{};
  }
  const std::string path = WaterManager::WaterTemplate(currentQuality);
  auto original = engine::Resources::LoadTemplate(path);
  if (!original) {
    engine::Log::Error("The harbor's water '" + path + "' cannot be loaded; the harbor shows no sea.");
    co_return;
  }
  engine::GameObject* water = engine::Instantiate(*original, transform());
  water->transform()->SetPosition(transform()->position());
  water->transform()->SetEulerAngles({0.01f, 0.01f, 0});
  waterPlane = water;
  StartCoroutine(LightSetup());
}

// The voyage lends its sun (its next hour restores it); the harbor scene has its own.
engine::Routine HarborManager::LightSetup() {
  while (!waterPlane) co_await engine::NextFrame{};
  if (engine::Light* sun = engine::RenderSettings::sun.get()) sun->transform()->SetEulerAngles(kSunRotation);
}

BoatVisual* HarborManager::InstantiateBoat(BoatName boatName, bool firstEnter) {
  // Recorded before the coroutine starts, because a request that meets a running replacement
  // survives only in this field.
  currentBoat = boatName;
  StartCoroutine(InstantiateBoatCorutine(boatName, firstEnter));
  return boatVisual.get();
}

// A request during a replacement is kept in currentBoat: the last one asked for is
// built when the running one ends, so the water shows the ship the screen names.
engine::Routine HarborManager::InstantiateBoatCorutine(BoatName boatName, bool firstEnter) {
  // One replacement at a time. If B and then C are asked for while A is being built, both
  // coroutines leave here, currentBoat ends as C, and the run for A starts C when it finishes; B
  // is never built.
  if (instantiateRun) co_return;
  instantiateRun = true;
  shownBoat_ = boatName;
  if (instantiateBoatPoint && instantiateBoatPoint->childCount() > 0) {
    engine::Destroy(instantiateBoatPoint->GetChild(0)->gameObject());
    co_await engine::NextFrame{};
  }
  // A ship that fails is replaced by the default one, unless the default is what just failed.
  // shownBoat_ keeps the name asked for even then, so the comparison at the end does not request
  // the same failing ship again.
  if (!BuildBoat(boatName) && (boatName == BoatName{} || !BuildBoat(BoatName{}))) {
    instantiateRun = false;
    co_return;
  }
  co_await engine::NextFrame{};
  if (firstEnter) showcase.SetCameraAtStart();
  SetLights();
  instantiateRun = false;
  // The follow-up passes false for firstEnter, so the camera is not sent back to its starting
  // place.
  if (currentBoat != shownBoat_) StartCoroutine(InstantiateBoatCorutine(currentBoat, false));
}

bool HarborManager::BuildBoat(BoatName boatName) {
  const std::string name(EnumName(boatName));
  // The engine template is built only to read the ship's dimensions and back focus for the camera;
  // it is destroyed once the framing is done, and the visual alone stays at the berth.
  engine::GameObject* motion = InstantiateTemplate("Boats/Engines/" + name);
  engine::GameObject* visualObject = InstantiateTemplate("Boats/Graphics/" + name);
  BoatEngine* engineTemplate = motion ? motion->GetComponent<BoatEngine>() : nullptr;
  BoatVisual* visual = visualObject ? visualObject->GetComponent<BoatVisual>() : nullptr;
  // Both halves are needed. Whichever one did load is destroyed at once, so a failed build leaves
  // no stray object and the fields untouched.
  if (!engineTemplate || !visual) {
    engine::Log::Error("The harbor cannot show the ship " + name + ".");
    if (motion) engine::DestroyImmediate(motion);
    if (visualObject) engine::DestroyImmediate(visualObject);
    return false;
  }
  boatObject = visualObject;
  boatVisual = visual;
  engine::Transform* ship = visualObject->transform();
  ship->SetParent(instantiateBoatPoint.get(), true);
  const float waterline = visual->instinatiatePosition ? visual->instinatiatePosition->localPosition().y : 0;
  // Lowers the ship until its waterline marker is level with the berth point. With the marker at
  // local height 2 and a ship scale of 1.5, the ship goes to -3 and the marker lands at -3 + 2 *
  // 1.5 = 0. Without a marker the ship's own origin sits at the berth.
  ship->SetLocalPosition({0, -waterline * ship->localScale().y, 0});
  ship->SetLocalEulerAngles({0, 0, 0});
  visual->PrepareBoatForHarbor(CurrentQuality());
  showcase.SetupCamera(CameraHarborProperties::Load(boatName), cameraHarbor.get(), ship, instantiateBoatPoint.get(),
                       engineTemplate->GetBoatDimmensionMare(), engineTemplate->GetBoatDimmensionMica(),
                       engineTemplate->GetBackFocar());
  engine::DestroyImmediate(motion);
  GameStatusTracker* status = GameManager::Instance() ? GameManager::Instance()->GameStatus() : nullptr;
  const UpgradeVisual* livery = status ? status->GetMyBoatVisualUpgrade(boatName) : nullptr;
  // A ship with a stored livery wears it; one without gets the default text and flag.
  if (livery) {
    visual->UpdateVisualUpgrades(*livery);
  } else {
    visual->SetDefaultText();
    visual->SetDefaultFlag();
  }
  return true;
}

void HarborManager::SetLights() {
  LevelManager* level = LevelManager::Instance();
  const float hour = level ? level->Hour() : 12;
  // Night is after 20 and before 7: hour 20 itself and hour 7 count as day, 20.5 and 6.9 as night.
  // With no voyage the lights stay off.
  const bool night = level && (hour > 20 || hour < 7);
  if (boatVisual) boatVisual->ActivateLights(night);
  if (spotLight) spotLight->SetActive(night);
}

void HarborManager::MoveCameraInPosition(CameraPosition posEnum) {
  showcase.MoveCameraInPosition(posEnum, gameObject());
}

void HarborManager::LateUpdate() {
  // During a replacement the old ship may be gone and the new one not yet framed, so nothing is
  // moved until the run ends and the camera is set up.
  if (instantiateRun || !showcase.ready()) return;
  const CameraInputProperties input = cameraInput ? cameraInput->GetCameraInput() : CameraInputProperties{};
  showcase.UpdateCamera(input.rotateCamera, engine::Time::deltaTime());
  if (boatVisual) boatVisual->Buoyancy();
}
